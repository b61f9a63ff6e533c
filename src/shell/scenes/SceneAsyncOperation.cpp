/*
 * Gives a load that may not have started yet one handle that can be set up, awaited and cancelled.
 * Copies work on one shared state, which is why const methods can change it and why the chained
 * setters can return a copy.
 */
#include "shell/scenes/SceneAsyncOperation.h"

namespace VEXO {

void SceneAsyncOperation::SetAsyncOperation(std::shared_ptr<SceneOperation> operation)
{
    state->asyncOperation = std::move(operation);
    // A choice made before the engine's load existed is handed over once and then forgotten.
    if (state->asyncOperation && state->deferredAllowActivation) {
        state->asyncOperation->allowActivation = *std::exchange(state->deferredAllowActivation, std::nullopt);
    }
}

SceneAsyncOperation SceneAsyncOperation::OnIntroComplete(SceneAsyncCallback callback) const
{
    state->onIntroComplete = std::move(callback);
    return *this;
}

SceneAsyncOperation SceneAsyncOperation::OnLoadingComplete(SceneAsyncCallback callback) const
{
    state->onLoadingComplete = std::move(callback);
    return *this;
}

SceneAsyncOperation SceneAsyncOperation::OnOutroComplete(SceneAsyncCallback callback) const
{
    state->onOutroComplete = std::move(callback);
    return *this;
}

SceneAsyncOperation SceneAsyncOperation::UnloadNonActiveBeforeLoad(bool autoUnload) const
{
    state->autoUnload = autoUnload;
    return *this;
}

void SceneAsyncOperation::Cancel()
{
    // Before the load has started, an empty operation takes its place, so that `IsDone` turns true
    // and the scene system starts nothing.
    if (!state->asyncOperation) {
        state->asyncOperation = std::make_shared<SceneOperation>();
    }
    if (!std::exchange(state->asyncOperation->isDone, true)) {
        state->asyncOperation->failed = true;
    }
}

Until SceneAsyncOperation::Wait() const
{
    // The copy keeps the shared state alive while the routine waits, even if the caller held only
    // a temporary.
    return Until([operation = *this] { return operation.IsDone(); });
}

bool SceneAsyncOperation::AllowSceneActivation() const
{
    return state->asyncOperation ? state->asyncOperation->allowActivation
                                 : state->deferredAllowActivation.value_or(true);
}

void SceneAsyncOperation::SetAllowSceneActivation(bool allow)
{
    if (state->asyncOperation) {
        state->asyncOperation->allowActivation = allow;
    } else {
        state->deferredAllowActivation = allow;
    }
}

}  // namespace VEXO
