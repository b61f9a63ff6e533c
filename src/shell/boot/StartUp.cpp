/*
 * Sets up application-wide choices and then opens the first scene. AppInstaller binds the JSON
 * serializor while installing and applies the frame rate on start, while StartUp picks a scene
 * from the number of profiles.
 */
#include "shell/boot/StartUp.h"

#include "core/serialization/Serializors.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/runtime/Runtime.h"
#include "shell/profiles/ProfileManager.h"
#include "shell/scenes/SceneSystem.h"

namespace VEXO::Castellune {

void AppInstaller::Describe(TypeBuilder<AppInstaller>& type)
{
    type.Base<Installer>().Field("targetFrameRate", &AppInstaller::targetFrameRate);
}

void AppInstaller::InstallBindings(Container& container)
{
    container.BindNew<ISerializor<std::string>, JsonUtilitySerializor>();
}

void AppInstaller::OnStart()
{
    Runtime::Current().targetFrameRate = targetFrameRate;
}

void StartUp::Describe(TypeBuilder<StartUp>& type)
{
    type.Base<Component>()
        .Inject(&StartUp::profileManager)
        .Inject(&StartUp::sceneSystem)
        .Field("intro", &StartUp::intro)
        .Field("home", &StartUp::home);
}

void StartUp::OnStart()
{
    // No profiles gives the intro; one or more gives home. The count is read once, at this moment.
    sceneSystem->LoadSceneAsync(profileManager->ProfileCount() > 0 ? home : intro).UnloadNonActiveBeforeLoad(true);
}

}  // namespace VEXO::Castellune
