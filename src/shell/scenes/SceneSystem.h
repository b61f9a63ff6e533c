// The one service that loads scenes. It lives in the persistent scene.
#pragma once

#include <string>
#include <vector>

#include "core/injection/ServiceInstaller.h"
#include "core/scenes/SceneField.h"
#include "shell/scenes/InputBlocker.h"
#include "shell/scenes/SceneAsyncOperation.h"

namespace VEXO {

class SceneTransition;
class SceneTransitioner;
class SceneTransitionSettings;

class SceneSystem final : public Component {
public:
    struct Settings : Object {
        static void Describe(TypeBuilder<Settings>& type);

        SceneField fallbackScene;
        /// The history keeps one name fewer than this.
        int historyCapacity = 10;
        bool transitionsEnabled = false;
        Asset<SceneTransitionSettings> transitionSettings;
    };

    static void Describe(TypeBuilder<SceneSystem>& type);

    /// Loads behind the transition screen for the pair of scenes; an empty `fromScene` means the active one. A scene
    /// that is unknown or already loading is logged, and the operation ends as failed.
    SceneAsyncOperation LoadSceneAsync(std::string name, LoadSceneMode mode, std::string fromScene = {});
    SceneAsyncOperation LoadSceneAsync(std::string name, std::string fromScene = {});
    SceneAsyncOperation LoadSceneAdditiveAsync(std::string name, std::string fromScene = {});

    /// Loads before the next frame, with no screen. Throws `ArgumentError` for an unknown or already loading scene.
    void LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    void LoadSceneAdditive(const std::string& name) { LoadScene(name, LoadSceneMode::Additive); }

    SceneAsyncOperation UnloadSceneAsync(Scene& scene);
    /// Those that take the name of a loaded scene throw `ArgumentError` when there is none.
    SceneAsyncOperation UnloadSceneAsync(const std::string& sceneName);
    void SetActiveScene(Scene& scene);
    void SetActiveScene(const std::string& sceneName);
    Scene& GetActiveScene() const;
    bool IsLoaded(const std::string& sceneName) const;

    /// The names of the scenes loaded last, oldest first.
    const std::vector<std::string>& History() const { return history; }
    /// The scenes that were accepted and have not been reported loaded.
    const std::vector<std::string>& LoadingQueue() const { return loadingQueue; }
    /// Whether any load is under way, its outro included.
    bool IsBusy() const;

    /// Binds the reference as the `SceneField`, until a scene of its name has loaded.
    void BindSubScene(const SceneField& subSceneInjection);
    void UnBindSubScene();

    void BlockRaycasters(const Scene& scene) { inputBlocker.Block(scene); }
    void ReleaseRaycasters() { inputBlocker.Release(); }

private:
    void OnCreated() override;

    void OnSceneLoaded(const Scene& scene);
    void Enqueue(const std::string& name);
    Routine LoadInBackground(std::string name, LoadSceneMode mode, std::string fromScene, SceneAsyncOperation async);
    Routine AwaitLoad(std::string name, SceneAsyncOperation async);
    Routine UnloadNonActiveScenes();
    /// Null when the load goes without a screen.
    Asset<SceneTransition> ChooseTransition(const std::string& fromScene, const std::string& toScene) const;
    Handle<SceneTransitioner> ShowScreen(const Handle<SceneTransitioner>& prefab);
    Routine RemoveScreen(Handle<SceneTransitioner> screen, Asset<SceneTransition> transition);

    Handle<Container> container;
    Handle<Settings> settings;
    std::vector<std::string> history;
    std::vector<std::string> loadingQueue;
    std::vector<Handle<SceneTransitioner>> transitioners;
    std::vector<Task> backgroundLoads;
    Handle<SceneField> injectedSubScene;
    InputBlocker inputBlocker;
};

class SceneSystemInstaller final : public ServiceInstaller<SceneSystem> {
public:
    static void Describe(TypeBuilder<SceneSystemInstaller>& type);
};

/// The engine's unload of a loaded scene. Throws `ArgumentError` when none has that name.
SceneAsyncOperation UnloadSceneNamed(const std::string& sceneName);

}  // namespace VEXO
