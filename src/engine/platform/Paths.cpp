/*
 * Finds a program's folders from the executable's place and from the user's environment, and
 * throws when there is none to give.
 */
#include "engine/platform/Paths.h"

#include <SDL.h>

#include <memory>

#include "engine/base/Errors.h"

namespace engine {

namespace fs = std::filesystem;

fs::path FindContentFolder(std::string_view program)
{
    const std::unique_ptr<char, decltype(&SDL_free)> base(SDL_GetBasePath(), SDL_free);
    // An executable in /opt/game/bin gives /opt/game/share/PROGRAM/content. If SDL cannot tell the
    // base folder, the working directory stands in for it.
    const fs::path folder = (fs::path(base ? base.get() : ".") / "../share" / program / "content").lexically_normal();
    if (!fs::is_directory(folder)) {
        throw Error("The game's content is missing: " + folder.string());
    }
    return fs::canonical(folder);
}

fs::path FindDataFolder(std::string_view program)
{
    // The first usable variable wins. The "." adds nothing to the path, as `lexically_normal`
    // removes it.
    for (const auto& [variable, below] : {std::pair("XDG_DATA_HOME", "."), std::pair("HOME", ".local/share")}) {
        // The XDG rules have an empty or relative path ignored.
        if (const char* value = SDL_getenv(variable); value != nullptr && fs::path(value).is_absolute()) {
            return (fs::path(value) / below / program).lexically_normal();
        }
    }
    throw Error("There is nowhere to keep progress: neither XDG_DATA_HOME nor HOME is set.");
}

}  // namespace engine
