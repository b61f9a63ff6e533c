/*
 * Owns one run of the game after another and advances it frame by frame at a fixed time step.
 * Start builds a runtime from the options, and Quit and Crash tear it down, while the data folder,
 * calendar and allowed errors carry over to the next run. Waiting and finger movements go through
 * RunFrames, which checks the log after each step. Hear only notes the first unexpected error, and
 * CheckLog throws it later, outside the logging call.
 */
#include "drive/Session.h"

#include <fmt/format.h>

#include <cstdlib>

#include "drive/Subjects.h"
#include "engine/base/Text.h"
#include "engine/input/Input.h"
#include "engine/platform/Paths.h"
#include "engine/runtime/Time.h"
#include "rules/opponent/SearchWorker.h"

namespace drive {
namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

// A fixed date instead of the system's clock, so that runs of a script begin at the same game
// time.
constexpr auto FirstStart = std::chrono::sys_days(2024y / 1 / 1) + 12h;
constexpr auto TimeBetweenRuns = 1min;
constexpr std::int64_t FingerId = 1;
/// A finger travels in steps, as a real one does.
constexpr int MoveFrames = 6;
constexpr int PressFrames = 2;

}  // namespace

Session::Session(Options given) : options(std::move(given)), random(options.seed), calendar(FirstStart)
{
    if (options.dataFolder.empty()) {
        // The second name is set only for a folder made here, so the destructor removes that one
        // and leaves a folder given by the caller alone.
        options.dataFolder = temporaryFolder = MakeTemporaryFolder("castellune-drive");
    }
    Log::PrintFrom(LogLevel::Warning);
    listening = Log::Written().Add(nullptr, [this](const LogEntry& entry) { Hear(entry); });
}

Session::~Session()
{
    // The runtime goes first, while its data folder still exists and the log listener, which
    // points at this session, is still in place.
    runtime.reset();
    Log::Written().Remove(listening);
    std::error_code ignored;
    fs::remove_all(temporaryFolder, ignored);
    fs::remove_all(scratchFolder, ignored);
}

void Session::Start(std::string firstScene)
{
    std::vector<fs::path> folders = options.overlays;
    // Earlier folders hide later ones, so the game's own content comes last.
    folders.push_back(FindContentFolder(VEXO::Castellune::ProgramName));
    runtime = std::make_unique<Runtime>(RuntimeOptions{folders, options.dataFolder, options.seed, calendar});
    // Set before the game starts, so that the first scene already finds the right size.
    Screen::SetSize(options.screenSize);
    GetService<VEXO::Castellune::SearchPacing>().repeatable = true;
    ListenForSounds();
    VEXO::Castellune::StartGame(std::move(firstScene));
    RunFrames();
}

void Session::Quit()
{
    runtime->Quit();
    Crash();
}

void Session::Crash()
{
    // Read before the runtime is gone. A run that ends at 12:05 is followed by one that begins at
    // 12:06.
    calendar = Time::Calendar() + TimeBetweenRuns;
    // A finger left down would make the first Press of the next run fail.
    finger.reset();
    runtime.reset();
}

void Session::RunFrames(int count)
{
    for (int frame = 0; frame < count; ++frame) {
        runtime->Step(FrameTime);
        CheckLog();
        if (afterFrame) {
            afterFrame();
        }
    }
}

void Session::RunSeconds(float seconds)
{
    // Rounded to whole frames: one second is 30 frames, while 0.01 seconds is 0.3 and runs none.
    RunFrames(RoundToInt(seconds / FrameTime));
}

bool Session::RunUntil(const std::function<bool()>& condition, float timeoutSeconds)
{
    // The condition is tested before the first frame and again after the last. A timeout of 30
    // seconds allows 900 frames, and one of zero still allows a single test.
    for (int framesLeft = RoundToInt(timeoutSeconds / FrameTime); !condition(); --framesLeft) {
        if (framesLeft <= 0) {
            return false;
        }
        RunFrames();
    }
    return true;
}

void Session::CheckLog() const
{
    if (unexpected) {
        throw Failure("unexpected in the log: " + *unexpected);
    }
}

void Session::Press(Vec2 point)
{
    if (finger) {
        throw Failure("the finger is already down");
    }
    finger = point;
    GetInput().FeedTouchDown(FingerId, point);
    RunFrames(PressFrames);
}

void Session::MoveTo(Vec2 point)
{
    if (!finger) {
        throw Failure("the finger is not down");
    }
    for (int frame = 1; frame <= MoveFrames; ++frame) {
        // The steps are measured from the starting point, so the stored finger must not change
        // before the loop ends. From 0 to 60 the finger passes 10, 20, 30, 40, 50 and 60.
        GetInput().FeedTouchMove(FingerId, Lerp(*finger, point, static_cast<float>(frame) / MoveFrames));
        RunFrames();
    }
    finger = point;
}

void Session::Release()
{
    if (!finger) {
        throw Failure("the finger is not down");
    }
    // Marks the finger as up and hands over its last point in one step, before any frame can
    // throw.
    GetInput().FeedTouchUp(FingerId, *std::exchange(finger, std::nullopt));
    RunFrames(PressFrames);
}

void Session::Tap(Vec2 point)
{
    Press(point);
    Release();
}

Window& Session::GetWindow()
{
    return window ? *window : window.emplace(Window::Kind::Offscreen, VEXO::Castellune::Title);
}

const fs::path& Session::ScratchFolder()
{
    if (scratchFolder.empty()) {
        scratchFolder = MakeTemporaryFolder("castellune-scratch");
    }
    return scratchFolder;
}

void Session::Hear(const LogEntry& entry)
{
    const auto excuses = [&](const std::string& text) { return entry.message.find(text) != std::string::npos; };
    // Excuses are looked up when the entry is written, so Allow has to come before the error it is
    // meant for.
    if (entry.level >= LogLevel::Error && !unexpected && std::ranges::none_of(allowed, excuses)) {
        unexpected = entry.message;
    }
}

fs::path MakeTemporaryFolder(std::string_view prefix)
{
    std::string name = fs::temp_directory_path() / fmt::format("{}-XXXXXX", prefix);
    // Replaces the six X in place, so the name holds the real folder afterwards.
    if (mkdtemp(name.data()) == nullptr) {
        throw Failure("no temporary folder can be made");
    }
    return name;
}

Vec2i ParseSize(std::string_view text)
{
    constexpr int LongestSide = 8192;
    const auto sides = Split(text, 'x');
    const auto width = ParseInteger(sides.front()).value_or(0);
    const auto height = ParseInteger(sides.back()).value_or(0);
    // A single number such as "1280" is both front and back, so the count of sides must be checked
    // too. Text that is not a number became 0 and fails the lower bound.
    if (sides.size() != 2 || std::min(width, height) < 1 || std::max(width, height) > LongestSide) {
        throw Failure(fmt::format("'{}' is not a size such as 1280x720", text));
    }
    return {width, height};
}

}  // namespace drive
