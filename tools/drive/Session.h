#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/Game.h"
#include "engine/base/Errors.h"
#include "engine/base/Log.h"
#include "engine/graphics/Screen.h"
#include "engine/platform/Window.h"
#include "engine/runtime/Random.h"
#include "engine/runtime/Runtime.h"

namespace drive {

using namespace engine;

/// A command did not get what it asked for.
struct Failure : Error {
    using Error::Error;
};

struct Options {
    /// Laid over the game's content; earlier ones hide later ones.
    std::vector<std::filesystem::path> overlays;
    /// Empty for a temporary folder.
    std::filesystem::path dataFolder;
    std::uint32_t seed = 1;
    Vec2i screenSize = Screen::DefaultSize;
};

/// The game under a script's control, through all its restarts.
class Session {
public:
    static constexpr float FrameTime = 1.0F / 30.0F;
    static constexpr float DefaultTimeout = 30.0F;

    explicit Session(Options options);
    Session(const Session&) = delete;
    ~Session();

    bool IsRunning() const { return runtime != nullptr; }
    /// Starts the game and runs its first frame.
    void Start(std::string firstScene = VEXO::Castellune::StartUpScene);
    void Quit();
    /// Ends the game without its quit hooks.
    void Crash();

    /// Each frame ends with `CheckLog`.
    void RunFrames(int count = 1);
    void RunSeconds(float seconds);
    /// Tells whether the condition came true in time.
    bool RunUntil(const std::function<bool()>& condition, float timeoutSeconds = DefaultTimeout);

    /// From now on, errors that contain the text are expected.
    void Allow(std::string text) { allowed.push_back(std::move(text)); }
    /// Throws for the first unexpected error or exception that was logged.
    void CheckLog() const;

    /// One finger, at screen points. Each runs the frames that the game needs to notice.
    void Press(Vec2 point);
    void MoveTo(Vec2 point);
    void Release();
    void Tap(Vec2 point);

    Window& GetWindow();
    /// A folder of the driver's own for files that nobody keeps, such as a test's screenshots. It is made when first
    /// asked for, and goes with the session.
    const std::filesystem::path& ScratchFolder();

    Options options;
    /// The driver's own, so that its choices do not change the game's.
    Random random;
    /// The scripts being run, the outermost first.
    std::vector<std::filesystem::path> scripts;
    /// Called after each frame that a command runs, when set.
    std::function<void()> afterFrame;

private:
    void Hear(const LogEntry& entry);

    std::filesystem::path temporaryFolder;
    std::filesystem::path scratchFolder;
    std::optional<Window> window;
    std::unique_ptr<Runtime> runtime;
    std::chrono::system_clock::time_point calendar;
    Subscription listening;
    std::vector<std::string> allowed;
    std::optional<std::string> unexpected;
    std::optional<Vec2> finger;
};

/// A new, empty folder in the system's temporary one. Throws `Failure`.
std::filesystem::path MakeTemporaryFolder(std::string_view prefix);

/// Reads "1280x720". Throws `Failure`.
Vec2i ParseSize(std::string_view text);

}  // namespace drive
