#include "engine/platform/MainLoop.h"

#include <chrono>
#include <thread>

#include "engine/base/Log.h"
#include "engine/platform/Window.h"
#include "engine/runtime/Runtime.h"
#include "engine/scenes/Scenes.h"

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;

/// Used when the game sets no rate.
constexpr int DefaultFrameRate = 60;
/// After a stall or a pause the game goes on from where it was instead of leaping ahead.
constexpr float LongestStepSeconds = 0.25F;

Clock::duration FrameLength(const Runtime& runtime)
{
    const int rate = runtime.targetFrameRate > 0 ? runtime.targetFrameRate : DefaultFrameRate;
    return Clock::duration(std::chrono::seconds(1)) / rate;
}

}  // namespace

void RunMainLoop(Runtime& runtime, Window& window)
{
    auto lastStep = Clock::now() - FrameLength(runtime);
    auto due = Clock::now();
    bool paused = false;
    PictureTiming pictures;
    while (!window.WantsToClose() && !runtime.quitRequested) {
        Log::Guard([&] { window.ReadEvents(); });
        if (window.IsMinimized() != paused) {
            paused = !paused;
            runtime.SetPaused(paused);
        }
        if (paused) {
            continue;
        }
        const auto now = Clock::now();
        const std::chrono::duration<float> elapsed = now - std::exchange(lastStep, now);
        runtime.Step(std::min(elapsed.count(), LongestStepSeconds));
        if (pictures.Shows(GetScenes().BuiltCount())) {
            Log::Guard([&] { window.Show(); });
        }

        // A late frame is not made up for.
        due = std::max(due + FrameLength(runtime), Clock::now());
        std::this_thread::sleep_until(due);
    }
}

}  // namespace engine
