// A background load of the scene system:
//
//     co_await sceneSystem->LoadSceneAsync("Home").UnloadNonActiveBeforeLoad(true).Wait();
#pragma once

#include <functional>
#include <memory>

#include "core/Engine.h"
#include "engine/scenes/Scenes.h"

namespace VEXO {

using SceneAsyncCallback = std::function<Routine()>;

/// Copies share one load. What is set in the frame of the request is in force when the load begins.
class SceneAsyncOperation {
public:
    SceneAsyncOperation() = default;
    explicit SceneAsyncOperation(std::shared_ptr<SceneOperation> operation) { SetAsyncOperation(std::move(operation)); }

    /// The engine's load; null until it has been started.
    const std::shared_ptr<SceneOperation>& AsyncOperation() const { return state->asyncOperation; }
    void SetAsyncOperation(std::shared_ptr<SceneOperation> operation);

    /// Runs while the transition screen covers the old scene, which is not unloaded until it ends.
    SceneAsyncOperation OnIntroComplete(SceneAsyncCallback callback) const;
    /// These two are kept for the caller; the scene system does not run them.
    SceneAsyncOperation OnLoadingComplete(SceneAsyncCallback callback) const;
    SceneAsyncOperation OnOutroComplete(SceneAsyncCallback callback) const;
    SceneAsyncOperation UnloadNonActiveBeforeLoad(bool autoUnload) const;

    const SceneAsyncCallback& OnIntroCompleteAsyncCallback() const { return state->onIntroComplete; }
    const SceneAsyncCallback& OnLoadingCompleteAsyncCallback() const { return state->onLoadingComplete; }
    const SceneAsyncCallback& OnOutroCompleteASyncCallback() const { return state->onOutroComplete; }
    bool AutoUnload() const { return state->autoUnload; }

    /// True once the scene is loaded, which is before the outro, and also when the load was refused, cancelled or
    /// failed.
    bool IsDone() const { return state->asyncOperation && state->asyncOperation->isDone; }
    bool HasFailed() const { return state->asyncOperation && state->asyncOperation->failed; }
    bool KeepWaiting() const { return !IsDone(); }
    /// Ends it as failed, with nothing logged and nothing loaded. Once the scene is in, this changes nothing.
    void Cancel();
    /// What a routine awaits.
    Until Wait() const;
    float Progress() const { return state->asyncOperation ? state->asyncOperation->progress : 0.0F; }

    /// Only a hint: the engine carries loads out in the order in which they were asked for.
    int Priority() const { return state->priority; }
    void SetPriority(int priority) { state->priority = priority; }
    bool AllowSceneActivation() const;
    void SetAllowSceneActivation(bool allow);

private:
    struct State {
        std::shared_ptr<SceneOperation> asyncOperation;
        std::optional<bool> deferredAllowActivation;
        int priority = 0;
        bool autoUnload = false;
        SceneAsyncCallback onIntroComplete;
        SceneAsyncCallback onLoadingComplete;
        SceneAsyncCallback onOutroComplete;
    };

    std::shared_ptr<State> state = std::make_shared<State>();
};

}  // namespace VEXO
