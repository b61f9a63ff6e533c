/*
 * Loads scenes either at once or behind a transition screen, and keeps track of what is loading
 * and what was loaded. Both ways put the name in `loadingQueue` through `Enqueue`; the engine's
 * `sceneLoaded` event takes it out again, or `AwaitLoad` does when the load failed. A background
 * load runs as one routine: choose the transition, block input, show the screen, run the intro and
 * the caller's callback, unload other scenes if asked, load, then take the screen away. Several
 * may overlap, sharing the queue, the list of screens and the input blocker.
 */
#include "shell/scenes/SceneSystem.h"

#include "engine/content/Resources.h"
#include "engine/objects/Instantiate.h"
#include "engine/reflection/TypeBuilder.h"
#include "services/diagnostics/MemoryInfoSystem.h"
#include "shell/scenes/SceneTransition.h"
#include "shell/scenes/SceneTransitioner.h"

namespace VEXO {
namespace {

void LogMemory(const std::string& step)
{
    Log::Info(MemoryInfoSystem().DumpMemoryInfo(" LoadSceneAsyncCoroutine : " + step));
}

Routine FreeUnusedAssets()
{
    GetResources().FreeUnused();
    co_await NextFrame{};
}

Scene& LoadedScene(const std::string& name)
{
    Scene* scene = GetScenes().Find(name);
    if (scene == nullptr) {
        throw ArgumentError("Scene " + name + " is not loaded");
    }
    return *scene;
}

}  // namespace

void SceneSystem::Settings::Describe(TypeBuilder<Settings>& type)
{
    type.Field("fallbackScene", &Settings::fallbackScene)
        .Field("historyCapacity", &Settings::historyCapacity)
        .Field("transitionsEnabled", &Settings::transitionsEnabled)
        .Field("transitionSettings", &Settings::transitionSettings);
}

void SceneSystem::Describe(TypeBuilder<SceneSystem>& type)
{
    type.Base<Component>()
        .Inject(&SceneSystem::container)
        .Inject(&SceneSystem::settings)
        .Property("ActiveScene", [](const SceneSystem& system) { return system.GetActiveScene().Name(); })
        .Property("IsBusy", &SceneSystem::IsBusy);
}

void SceneSystem::OnCreated()
{
    Scenes& scenes = GetScenes();
    scenes.sceneLoaded.Add(this, [this](Scene& scene, LoadSceneMode) { OnSceneLoaded(scene); });
    scenes.sceneUnloaded.Add(this, [](Scene&) { GetResources().FreeUnused(); });
    // A scene that was active before this service existed raised no event here, so it is recorded
    // by hand. The persistent scene is left out at this point.
    if (&scenes.Active() != &scenes.Persistent()) {
        OnSceneLoaded(scenes.Active());
    }
}

void SceneSystem::OnSceneLoaded(const Scene& scene)
{
    std::erase(loadingQueue, scene.Name());
    if (history.empty() || history.back() != scene.Name()) {
        history.push_back(scene.Name());
        // With a capacity of 10, the tenth name makes the size 10 and the oldest is dropped at
        // once, which leaves 9.
        if (std::ssize(history) >= settings->historyCapacity) {
            history.erase(history.begin());
        }
    }
    if (injectedSubScene && injectedSubScene->SceneName() == scene.Name()) {
        UnBindSubScene();
    }
}

void SceneSystem::Enqueue(const std::string& name)
{
    // Both checks come before the push, so a refused name leaves the queue as it was.
    if (std::ranges::find(loadingQueue, name) != loadingQueue.end()) {
        throw ArgumentError("Scene " + name + " already loading");
    }
    if (!GetScenes().Exists(name)) {
        throw ArgumentError("Scene " + name + " does not exist");
    }
    loadingQueue.push_back(name);
}

void SceneSystem::LoadScene(const std::string& name, LoadSceneMode mode)
{
    Enqueue(name);
    Start(AwaitLoad(name, SceneAsyncOperation(GetScenes().Load(name, mode))));
}

// Arguments are taken by value, as the routine resumes when the caller's own may be gone.
Routine SceneSystem::AwaitLoad(std::string name, SceneAsyncOperation async)
{
    co_await async.Wait();
    // A faulty or cancelled scene is never reported loaded.
    if (async.HasFailed()) {
        std::erase(loadingQueue, name);
    }
}

SceneAsyncOperation SceneSystem::LoadSceneAsync(std::string name, LoadSceneMode mode, std::string fromScene)
{
    SceneAsyncOperation async;
    // Finished tasks are dropped here, when the next load starts, so the list does not grow
    // without end.
    std::erase_if(backgroundLoads, [](const Task& load) { return !load.IsRunning(); });
    backgroundLoads.push_back(Start(LoadInBackground(std::move(name), mode, std::move(fromScene), async)));
    return async;
}

SceneAsyncOperation SceneSystem::LoadSceneAsync(std::string name, std::string fromScene)
{
    return LoadSceneAsync(std::move(name), LoadSceneMode::Single, std::move(fromScene));
}

SceneAsyncOperation SceneSystem::LoadSceneAdditiveAsync(std::string name, std::string fromScene)
{
    return LoadSceneAsync(std::move(name), LoadSceneMode::Additive, std::move(fromScene));
}

bool SceneSystem::IsBusy() const
{
    // An immediate load shows only in the queue; a background load also counts during its outro,
    // when its name has left the queue.
    return !loadingQueue.empty() || std::ranges::any_of(backgroundLoads, &Task::IsRunning);
}

// What designers and callers supply runs as routines of its own, so that a fault in it cannot leave the load half done.
Routine SceneSystem::LoadInBackground(std::string name, LoadSceneMode mode, std::string fromScene,
                                      SceneAsyncOperation async)
{
    LogMemory("Start Process");
    // Gives the caller the rest of this frame to set options or cancel.
    co_await NextFrame{};
    // A name that `Enqueue` refuses is logged by the guard and ends the operation as failed; a
    // load cancelled during the wait above never enters the queue.
    if (async.IsDone() || !Log::Guard([&] { Enqueue(name); })) {
        async.Cancel();
        co_return;
    }

    const Scene* source = fromScene.empty() ? &GetActiveScene() : GetScenes().Find(fromScene);
    // Copied, as the source scene may be unloaded during the waits below.
    const std::string sourceName = source != nullptr ? source->Name() : std::string();
    const Asset<SceneTransition> transition = ChooseTransition(sourceName, name);
    const bool blocksInput = transition && transition->preventRaycastPropagation;
    if (blocksInput) {
        std::ranges::for_each(GetScenes().Loaded(), [this](const Scene* scene) { BlockRaycasters(*scene); });
    }
    Handle<SceneTransitioner> screen;
    if (transition) {
        const Routine request = transition->LoadTransitionerPrefabAsync();
        co_await request;
        screen = ShowScreen(*request.Current().If<Handle<SceneTransitioner>>());
    }
    if (screen) {
        co_await screen->Start(screen->Intro(transition, sourceName, name));
    }
    if (async.OnIntroCompleteAsyncCallback()) {
        Task callback;
        Log::Guard([&] { callback = Start(async.OnIntroCompleteAsyncCallback()()); });
        co_await callback;
    }
    if (async.AutoUnload() && !async.IsDone()) {
        co_await UnloadNonActiveScenes();
    }

    LogMemory("Start Load scene -> " + name);
    // After a cancel during the intro nothing is loaded, but the routine goes on: `AwaitLoad`
    // takes the name out of the queue and the screen is still removed.
    if (!async.IsDone()) {
        async.SetAsyncOperation(GetScenes().Load(name, mode));
    }
    co_await AwaitLoad(name, async);
    // The scene has just come in with raycasters of its own, which the first round could not
    // reach.
    if (blocksInput && IsLoaded(name)) {
        BlockRaycasters(LoadedScene(name));
    }
    if (mode == LoadSceneMode::Single) {
        co_await FreeUnusedAssets();
    }
    LogMemory("End Load scene -> " + name);

    if (screen) {
        co_await RemoveScreen(screen, transition);
    }
    // Screens that are destroyed read as null and go. If two loads overlap, the first to end still
    // finds the other's screen here and leaves input blocked; the last releases it.
    std::erase(transitioners, nullptr);
    if (transitioners.empty()) {
        ReleaseRaycasters();
    }
    LogMemory("End Process");
}

Asset<SceneTransition> SceneSystem::ChooseTransition(const std::string& fromScene, const std::string& toScene) const
{
    if (!settings->transitionsEnabled || !settings->transitionSettings) {
        return nullptr;
    }
    return settings->transitionSettings->GetTransition(fromScene, toScene);
}

Handle<SceneTransitioner> SceneSystem::ShowScreen(const Handle<SceneTransitioner>& prefab)
{
    return prefab ? transitioners.emplace_back(&Instantiate(prefab, &object(), container)) : nullptr;
}

Routine SceneSystem::RemoveScreen(Handle<SceneTransitioner> screen, Asset<SceneTransition> transition)
{
    // This load's own name has left the queue by now, so the wait is for other loads.
    if (transition->outroMode == OutroMode::AllScenesLoaded) {
        co_await Until([this] { return loadingQueue.empty(); });
    }
    co_await Seconds(transition->outroDelay);
    // Tested again after each wait, during which the screen may have been destroyed.
    if (screen) {
        co_await Start(screen->Outro());
    }
    if (screen) {
        Destroy(&screen->object());
    }
    co_await NextFrame{};
    co_await NextFrame{};
    co_await FreeUnusedAssets();
}

Routine SceneSystem::UnloadNonActiveScenes()
{
    // Collected first, because unloading changes the engine's list, and as handles, because a
    // scene may go while another is being unloaded.
    std::vector<Handle<Scene>> others;
    for (Scene* scene : GetScenes().Loaded()) {
        if (scene->Name() != GetActiveScene().Name()) {
            others.emplace_back(scene);
        }
    }
    for (const Handle<Scene>& scene : others) {
        if (!scene) {
            continue;
        }
        const std::string name = scene->Name();
        LogMemory("Start AutoUnload scene -> " + name);
        co_await UnloadSceneAsync(*scene).Wait();
        co_await FreeUnusedAssets();
        LogMemory("End AutoUnload scene -> " + name);
    }
}

SceneAsyncOperation SceneSystem::UnloadSceneAsync(Scene& scene)
{
    return SceneAsyncOperation(GetScenes().Unload(scene));
}

SceneAsyncOperation SceneSystem::UnloadSceneAsync(const std::string& sceneName)
{
    return UnloadSceneNamed(sceneName);
}

SceneAsyncOperation UnloadSceneNamed(const std::string& sceneName)
{
    return SceneAsyncOperation(GetScenes().Unload(LoadedScene(sceneName)));
}

void SceneSystem::SetActiveScene(Scene& scene)
{
    GetScenes().SetActive(scene);
}

void SceneSystem::SetActiveScene(const std::string& sceneName)
{
    SetActiveScene(LoadedScene(sceneName));
}

Scene& SceneSystem::GetActiveScene() const
{
    return GetScenes().Active();
}

bool SceneSystem::IsLoaded(const std::string& sceneName) const
{
    return GetScenes().Find(sceneName) != nullptr;
}

void SceneSystem::BindSubScene(const SceneField& subSceneInjection)
{
    // The bound value is remembered so that `OnSceneLoaded` can compare its scene name.
    injectedSubScene = &container->BindNew<SceneField>(subSceneInjection);
}

void SceneSystem::UnBindSubScene()
{
    container->Unbind<SceneField>();
    // Cleared together with the binding, so that later scenes of that name do not unbind again.
    injectedSubScene = nullptr;
}

void SceneSystemInstaller::Describe(TypeBuilder<SceneSystemInstaller>& type)
{
    // `service` comes from the base; content names it `sceneSystem`.
    type.Base<Installer>().Field("sceneSystem", &SceneSystemInstaller::service);
}

}  // namespace VEXO
