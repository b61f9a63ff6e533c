/*
 * Runs the engine by hand, one frame at a time, for a single test. Log entries are gathered from
 * before the first runtime starts until after the last one is gone, and the destructor then fails
 * the test for errors that were not taken. The data folder outlives a runtime, so a test can end
 * one and see what the next finds there.
 */
#include "support/EngineTest.h"

#include <fstream>

#include "app/Types.h"
#include "engine/content/Yaml.h"

using namespace engine;

EngineTest::EngineTest()
{
    VEXO::Castellune::RegisterAllTypes();
    Log::PrintFrom(std::nullopt);
    // Subscribed before the runtime starts, so that errors during startup are caught too.
    logging = Log::Written().Add(nullptr, [this](const LogEntry& entry) { log.push_back(entry); });
    StartRuntime();
}

EngineTest::~EngineTest()
{
    // The runtime goes first, while the log is still being heard, so errors of the shutdown count
    // as well. The subscription must then end, because its callback holds this object.
    runtime->Quit();
    runtime.reset();
    Log::Written().Remove(logging);
    for (const LogEntry& entry : log) {
        EXPECT_LT(entry.level, LogLevel::Error) << "Unexpected in the log: " << entry.message;
    }
}

void EngineTest::StartRuntime()
{
    using namespace std::chrono;
    // Each run begins an hour after the start of the one before: midnight, then one o'clock. The
    // clock thus never depends on the real date and moves forward over a restart.
    const auto startTime = sys_days(2024y / January / 1) + hours(runs++);
    runtime = std::make_unique<Runtime>(
        RuntimeOptions{{content.Path(), SourceFolder() / "content"}, data.Path(), 1, startTime});
}

void EngineTest::WriteContent(const std::string& pathWithExtension, std::string_view text)
{
    const auto file = content.Path() / pathWithExtension;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

void EngineTest::StartServices()
{
    GetScenes().FillPersistent(ParseYaml("objects: [{ name: Boot, template: boot/Boot }]", "Boot.yaml"));
}

Scene& EngineTest::LoadScene(std::string_view yaml, std::string name)
{
    // Parsed first because the file name is made from `name`, which the next line moves away.
    const Value document = ParseYaml(yaml, name + ".yaml");
    return GetScenes().LoadNow(std::move(name), document, LoadSceneMode::Additive);
}

SceneObject& EngineTest::ObjectAt(std::string_view path)
{
    for (Scene* scene : GetScenes().WithPersistent()) {
        if (SceneObject* found = scene->Find(path)) {
            return *found;
        }
    }
    throw MissingReferenceError("No object at " + std::string(path));
}

void EngineTest::RunFrames(int count, float frameTime)
{
    for (int frame = 0; frame < count; ++frame) {
        runtime->Step(frameTime);
    }
}

void EngineTest::RunSeconds(float seconds)
{
    // Rounds to whole frames: 0.1 seconds are 3 frames, and less than half a frame runs none.
    RunFrames(RoundToInt(seconds / FrameTime));
}

bool EngineTest::RunUntil(const std::function<bool()>& condition, float timeoutSeconds)
{
    // The condition is tested before the first frame and once more after the last. The default 20
    // seconds allow 600 frames, however long these really take.
    for (int framesLeft = RoundToInt(timeoutSeconds / FrameTime); !condition(); --framesLeft) {
        if (framesLeft == 0) {
            return false;
        }
        RunFrames();
    }
    return true;
}

Task EngineTest::StartRoutine(const Routine& routine)
{
    return GetScenes().Persistent().Top().transform().Start(routine);
}

void EngineTest::Restart()
{
    runtime->Quit();
    Crash();
}

void EngineTest::Crash()
{
    // The old runtime must be gone before the next is made, since both use the same data folder.
    // Nothing quits it here; Restart does that beforehand.
    runtime.reset();
    StartRuntime();
}

bool EngineTest::TakeError(std::string_view text)
{
    // Removing the entries is what excuses them, as the destructor checks what is left.
    // CountLogged no longer finds them either.
    return std::erase_if(log, [text](const LogEntry& entry) {
               return entry.level >= LogLevel::Error && entry.message.find(text) != std::string::npos;
           }) > 0;
}

int EngineTest::CountLogged(std::string_view text) const
{
    return static_cast<int>(std::ranges::count_if(
        log, [text](const LogEntry& entry) { return entry.message.find(text) != std::string::npos; }));
}
