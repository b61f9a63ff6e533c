#pragma once

#include <string>

#include "core/scenes/SceneField.h"
#include "shell/scenes/SceneAsyncOperation.h"

namespace VEXO {

class SceneSystem;

/// Loads a scene when it is created, or when a button or an animation tells it to.
class SceneLoader : public Component {
public:
    static void Describe(TypeBuilder<SceneLoader>& type);

    /// These load at once, without a transition screen.
    void LoadScene() { LoadScene(scene, mode); }
    void LoadScene(const std::string& name, LoadSceneMode loadMode = LoadSceneMode::Single);
    void LoadSceneAdditive() { LoadSceneAdditive(scene); }
    void LoadSceneAdditive(const std::string& name) { LoadScene(name, LoadSceneMode::Additive); }
    /// The scene that was loaded last, which may be this component's own; nothing when there is none.
    void LoadPreviousScene() { LoadPreviousScene(LoadSceneMode::Single); }
    void LoadPreviousScene(LoadSceneMode loadMode);
    void LoadPreviousSceneAdditive() { LoadPreviousScene(LoadSceneMode::Additive); }

    SceneAsyncOperation LoadSceneAsync() { return LoadSceneAsync(scene, mode); }
    SceneAsyncOperation LoadSceneAsync(const std::string& name, LoadSceneMode loadMode = LoadSceneMode::Single);
    void LoadSceneAsyncCall() { LoadSceneAsync(); }

    void UnloadScene() { UnloadSceneAsync(); }
    SceneAsyncOperation UnloadSceneAsync() { return UnloadSceneAsync(scene); }
    SceneAsyncOperation UnloadSceneAsync(const std::string& name);

private:
    void OnCreated() override;
    void BindSubScene();

    Handle<SceneSystem> sceneSystem;
    bool loadOnAwake = false;
    bool unloadUnactiveBeforeLoad = false;
    SceneField scene;
    LoadSceneMode mode = LoadSceneMode::Single;
    SceneField subSceneInjection;
};

}  // namespace VEXO
