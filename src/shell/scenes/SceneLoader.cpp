/*
 * Turns content settings and calls from buttons or animations into requests to the scene system.
 * Loads go through `BindSubScene` first, so a configured sub-scene reference is bound before the
 * scene comes in; unloads go straight to the engine through `UnloadSceneNamed`.
 */
#include "shell/scenes/SceneLoader.h"

#include "engine/reflection/TypeBuilder.h"
#include "shell/scenes/SceneSystem.h"

namespace VEXO {

void SceneLoader::Describe(TypeBuilder<SceneLoader>& type)
{
    using Call = void (SceneLoader::*)();
    // The casts pick the overload without parameters, as a bare member pointer would be ambiguous.
    type.Base<Component>()
        .Inject(&SceneLoader::sceneSystem)
        .Field("loadOnAwake", &SceneLoader::loadOnAwake)
        .Field("unloadUnactiveBeforeLoad", &SceneLoader::unloadUnactiveBeforeLoad)
        .Field("scene", &SceneLoader::scene)
        .Field("mode", &SceneLoader::mode)
        .Field("subSceneInjection", &SceneLoader::subSceneInjection)
        .Method("LoadScene", static_cast<Call>(&SceneLoader::LoadScene))
        .Method("LoadSceneAdditive", static_cast<Call>(&SceneLoader::LoadSceneAdditive))
        .Method("LoadPreviousScene", static_cast<Call>(&SceneLoader::LoadPreviousScene))
        .Method("LoadPreviousSceneAdditive", &SceneLoader::LoadPreviousSceneAdditive)
        .Method("LoadSceneAsyncCall", &SceneLoader::LoadSceneAsyncCall)
        .Method("UnloadScene", &SceneLoader::UnloadScene);
}

void SceneLoader::OnCreated()
{
    if (loadOnAwake) {
        LoadScene();
    }
}

void SceneLoader::BindSubScene()
{
    if (subSceneInjection) {
        sceneSystem->BindSubScene(subSceneInjection);
    }
}

void SceneLoader::LoadScene(const std::string& name, LoadSceneMode loadMode)
{
    BindSubScene();
    sceneSystem->LoadScene(name, loadMode);
}

void SceneLoader::LoadPreviousScene(LoadSceneMode loadMode)
{
    // With a history of `Home`, `Beach` this loads `Beach`, also when that is the scene now on
    // show.
    if (!sceneSystem->History().empty()) {
        LoadScene(sceneSystem->History().back(), loadMode);
    }
}

SceneAsyncOperation SceneLoader::LoadSceneAsync(const std::string& name, LoadSceneMode loadMode)
{
    BindSubScene();
    // Setting the option on the returned operation is in time, since the load waits a frame before
    // reading it.
    return sceneSystem->LoadSceneAsync(name, loadMode).UnloadNonActiveBeforeLoad(unloadUnactiveBeforeLoad);
}

SceneAsyncOperation SceneLoader::UnloadSceneAsync(const std::string& name)
{
    return UnloadSceneNamed(name);
}

}  // namespace VEXO
