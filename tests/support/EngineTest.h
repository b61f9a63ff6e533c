// The fixture for tests that need a running engine.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/Engine.h"
#include "engine/reflection/TypeRegistry.h"
#include "engine/runtime/Runtime.h"
#include "engine/scenes/Scenes.h"
#include "support/Folders.h"

/// Runs the real engine over the game's content, with an empty data folder, no scene, no window and no sound.
/// An error or exception in the log fails the test, unless the test takes it with `TakeError`.
class EngineTest : public testing::Test {
protected:
    static constexpr float FrameTime = 1.0F / 30.0F;

    EngineTest();
    ~EngineTest() override;

    /// Lets content name a type that exists for a test only.
    template <class T>
    static void Register(const char* name)
    {
        engine::TypeRegistry::Global().Add<T>(name);
    }

    /// Adds a content file, or hides one of the game's.
    void WriteContent(const std::string& pathWithExtension, std::string_view text);
    /// Brings up the game's persistent services as the boot object of a scene does, but from the persistent scene.
    /// Needed again after `Restart` and `Crash`.
    static void StartServices();
    /// Loads a scene document beside those already loaded, up to and including its start steps.
    engine::Scene& LoadScene(std::string_view yaml, std::string name = "Test");

    /// The object at a path below the roots of any scene. Throws when there is none.
    engine::SceneObject& ObjectAt(std::string_view path);
    template <class T>
    T& Get(std::string_view path)
    {
        return *engine::Handle(ObjectAt(path).GetComponent<T>());
    }

    void RunFrames(int count = 1, float frameTime = FrameTime);
    void RunSeconds(float seconds);
    /// Tells whether the condition came true in time.
    bool RunUntil(const std::function<bool()>& condition, float timeoutSeconds = 20.0F);
    /// Starts a routine on a component of the persistent scene.
    engine::Task StartRoutine(const engine::Routine& routine);

    /// A clean quit, or with `Crash` none, and a new runtime over the same data folder.
    void Restart();
    void Crash();

    /// Whether an error or exception containing `text` was logged; all such are then excused.
    bool TakeError(std::string_view text);
    /// How many entries of any level contain `text`.
    int CountLogged(std::string_view text) const;

    const std::filesystem::path& DataFolder() const { return data.Path(); }

private:
    void StartRuntime();

    TemporaryFolder data;
    TemporaryFolder content;
    std::vector<engine::LogEntry> log;
    engine::Subscription logging;
    std::unique_ptr<engine::Runtime> runtime;
    int runs = 0;
};
