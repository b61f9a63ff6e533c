// Plays the real game from a script, without a display. See docs/driver.md.
#include <fmt/format.h>

#include <cstdlib>

#include "app/Types.h"
#include "drive/Script.h"
#include "engine/base/Text.h"

using namespace drive;

namespace {

constexpr const char* Usage = "usage: castellune-drive [--data DIR] [--content DIR] [--seed N] [--size WxH] SCRIPT|-";

// Options are taken in pairs until fewer than two arguments are left. "--seed 7 run" leaves "run"
// as the script; "--seed 7" leaves nothing and fails with the usage.
Options ReadOptions(std::span<char*> arguments)
{
    Options options;
    for (; arguments.size() >= 2; arguments = arguments.subspan(2)) {
        const std::string_view name = arguments[0];
        const char* value = arguments[1];
        if (name == "--data") {
            options.dataFolder = std::filesystem::absolute(value);
        } else if (name == "--content") {
            // Each folder goes to the front, so the last one given comes first. canonical throws
            // if the folder does not exist.
            options.overlays.insert(options.overlays.begin(), std::filesystem::canonical(value));
        } else if (name == "--seed" && ParseInteger(value)) {
            // A seed that is not an integer fails this condition and ends at the usage.
            options.seed = static_cast<std::uint32_t>(*ParseInteger(value));
        } else if (name == "--size") {
            options.screenSize = ParseSize(value);
        } else {
            throw Failure(Usage);
        }
    }
    if (arguments.size() != 1 || std::string_view(arguments[0]).starts_with("--")) {
        throw Failure(Usage);
    }
    return options;
}

}  // namespace

int main(int count, char** values)
{
    try {
        const auto arguments = std::span(values, count).subspan(1);
        VEXO::Castellune::RegisterAllTypes();
        Session session(ReadOptions(arguments));
        // ReadOptions has thrown unless exactly one argument was left over, so the last one is the
        // script.
        RunScript(session, arguments.back());
        // The script may have quit the game already. The log is checked after quitting, so
        // messages from the shutdown count too.
        if (session.IsRunning()) {
            session.Quit();
        }
        session.CheckLog();
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
}
