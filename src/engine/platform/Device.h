// What the game knows of the machine that it runs on, and what it can ask of it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/events/Event.h"

namespace engine {

enum class ScreenOrientation { Unspecified, Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, AutoRotation };
constexpr std::string_view EnumNames(ScreenOrientation)
{
    return "Unspecified Portrait PortraitUpsideDown LandscapeLeft LandscapeRight AutoRotation";
}

/// How the game wishes the screen to be turned. A desktop window does not turn, so there it is only kept.
struct ScreenRotation {
    ScreenOrientation Orientation() const { return orientation; }
    void SetOrientation(ScreenOrientation value);
    /// The last orientation that was forced; automatic rotation starts from it.
    ScreenOrientation Facing() const { return facing; }

    /// Where automatic rotation may turn to.
    bool allowLandscapeLeft = true;
    bool allowLandscapeRight = true;
    bool allowPortrait = true;
    bool allowPortraitUpsideDown = true;

private:
    ScreenOrientation orientation = ScreenOrientation::AutoRotation;
    ScreenOrientation facing = ScreenOrientation::LandscapeLeft;
};

struct MemoryCounters {
    int systemMegabytes = 0;
    /// 0 where the system does not tell.
    int graphicsMegabytes = 0;
    /// The rest are in bytes: what the allocator holds and has handed out, then the same for the whole process.
    std::int64_t heapSize = 0;
    std::int64_t heapUsed = 0;
    std::int64_t allocated = 0;
    std::int64_t reserved = 0;
    std::int64_t unusedReserved = 0;
};

/// Until `ConnectToSystem`, it is an English device that is online and opens nothing, so that runs are repeatable.
class Device {
public:
    /// Takes the language and the network's state from the system, and lets links really open.
    void ConnectToSystem();

    std::string Name() const;
    std::string Model() const;
    MemoryCounters Memory() const;
    /// The game's version, such as "1.0.0".
    std::string Version() const;
    /// Hexadecimal digits that differ from one build of the program to the next.
    std::string BuildIdentifier() const;

    bool IsInternetReachable() const;
    /// Hands an "http", "https" or "mailto" link to the user's browser or mail program; any other is logged as an
    /// error.
    void OpenLink(const std::string& url);
    /// Hands a file that exists, named by its absolute path, to the user's browser as a "file" link; any other is
    /// logged as an error. Only the game's own files belong here: the system opens whatever the file is.
    void OpenFile(const std::filesystem::path& file);

    /// Its English name, such as "French" or "ChineseTraditional"; "Unknown" when it has none here.
    std::string systemLanguage = "English";
    /// A phone or a tablet.
    bool isMobile = false;
    /// Makes the internet unreachable, whatever the system says.
    bool isOffline = false;
    std::string lastOpenedLink;
    ScreenRotation rotation;
    Event<> onLowMemory;

private:
    void Open(const std::string& url);

    bool isConnected = false;
};

Device& GetDevice();

/// The value of `systemLanguage` for a language code and a country code, which may be empty.
std::string LanguageName(std::string_view language, std::string_view country);

}  // namespace engine
