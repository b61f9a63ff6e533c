/*
 * Changes scenes by way of a loading scene, with a shared state service as the link between them.
 * `LoadLevel` stores the target there and starts a fade, whose completion loads the loading scene.
 * The component in that scene reads the target back when it starts and loads it. Its destruction
 * then starts the fade out, after which the fade object is destroyed.
 */
#include "legacy/scenes/SceneLoader.h"

#include "engine/content/Resources.h"
#include "engine/input/Raycaster.h"
#include "engine/objects/Instantiate.h"
#include "engine/objects/Transform.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/runtime/Runtime.h"
#include "engine/scenes/Scenes.h"
#include "legacy/scenes/SceneLoaderState.h"
#include "ui/widgets/GOLoadColorFade.h"

using namespace engine;

namespace {

constexpr const char* LoadingScene = "ScLoading";
constexpr const char* FadeTemplate = "Prefab/GoFadeNumsModel";

SceneLoaderState& State()
{
    return GetService<SceneLoaderState>();
}

void RaiseOnce(Event<>& event)
{
    // Handlers serve for one raise and have to be added again for the next load.
    event.Raise();
    event.Clear();
}

}  // namespace

void SceneLoader::Describe(TypeBuilder<SceneLoader>& type)
{
    type.Base<Component>();
}

void SceneLoader::LoadLevel(std::string level)
{
    SceneLoaderState& state = State();
    const Scene& active = GetScenes().Active();
    // Going back to the loading scene would have it load itself for ever.
    if (active.Name() != LoadingScene) {
        state.m_LastScene = active.Name();
    }
    if (state.m_Loader) {
        return;
    }
    // Keeps the old scene's raycasters from working while it fades out of view.
    for (Raycaster* raycaster : active.Top().GetComponentsInChildren<Raycaster>(Search::IncludeInactive)) {
        raycaster->SetEnabled(false);
    }
    RaiseOnce(state.m_OnLevelExit);
    state.m_ScToLoad = std::move(level);
    // Sets `m_Loader`, which the next line dereferences.
    InstantiateLoaDAnim();
    state.m_Loader->StartFadeIn();
}

std::string SceneLoader::LastScene()
{
    return State().m_LastScene;
}

void SceneLoader::InstantiateLoaDAnim()
{
    SceneLoaderState& state = State();
    if (!state.m_LoadAnimPrefab) {
        state.m_LoadAnimPrefab = GetResources().Load<SceneObject>(FadeTemplate);
    }
    SceneObject& fade = Instantiate(state.m_LoadAnimPrefab.get());
    // Without a main camera the fade stays where it was created.
    if (const Camera* camera = Camera::Main()) {
        fade.transform().SetPosition(camera->transform().Position() + Vec3(0.0F, 0.0F, 1.0F));
    }
    state.m_Loader = fade.GetComponent<GOLoadBase>();
    state.m_Loader->m_ActFadeIn.Add(&fade, [] { GetScenes().Load(LoadingScene); });
    state.m_Loader->m_ActFadeOut.Add(&fade, [&fade] { Destroy(&fade); });
}

std::shared_ptr<SceneOperation> SceneLoader::LoadLevelAsync(std::string level)
{
    return GetScenes().Load(std::move(level));
}

void SceneLoader::OnStart()
{
    RaiseOnce(State().m_OnLoad);
    Start(LoadTarget());
}

void SceneLoader::OnDestroyed()
{
    // There is no fade to finish when the loading scene was entered without `LoadLevel`.
    if (State().m_Loader) {
        State().m_Loader->StartFadeOut();
    }
    State().m_OnExitLoad.Raise();
}

Routine SceneLoader::LoadTarget()
{
    AO = LoadLevelAsync(State().m_ScToLoad);
    State().m_OnLoadPersistent.Raise();
    State().m_OnLoadPersistentSz.Raise(State().m_ScToLoad);
    co_await Until([this] { return AO->isDone; });
    // Falls back only to a scene that exists. Nothing waits for this second load, as no step
    // follows it.
    if (AO->failed && GetScenes().Exists(LastScene())) {
        AO = LoadLevelAsync(LastScene());
    }
}
