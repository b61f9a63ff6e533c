/*
 * Prepares the run-time settings for a real game or a demo, and leads from the home scene into
 * play. Both launch kinds share Prepare, which the derived installers call from OnStart. On home,
 * profiles are loaded once the persistence dumper reports its data, and the play button then
 * settles the profile, the save slot and the scene to load.
 */
#include "shell/boot/HomeInstaller.h"

#include "engine/reflection/TypeBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "services/dumps/DataPersistenceDumper.h"
#include "shell/boot/BuildEnv.h"
#include "shell/profiles/ProfileManager.h"
#include "shell/scenes/SceneSystem.h"
#include "world/inventory/InventorySystemSettings.h"
#include "world/worlds/WorldSystemSettings.h"

namespace VEXO::Castellune {

void LaunchInstaller::Describe(TypeBuilder<LaunchInstaller>& type)
{
    type.Base<Installer>()
        .Inject(&LaunchInstaller::saveSystemSettings)
        .Inject(&LaunchInstaller::worldSystemSettings)
        .Inject(&LaunchInstaller::inventorySystemSettings)
        .Field("versionText", &LaunchInstaller::versionText);
}

void LaunchInstaller::Prepare(Launch launch)
{
    // Written in both cases rather than only switched off for a demo, so a game started after a
    // demo does not inherit the demo's value. The same holds for debugMode below.
    saveSystemSettings->enabled = launch == Launch::Game;
    worldSystemSettings->autoLoad = true;
    if (launch == Launch::Game) {
        // A demo skips this and keeps whatever automatic world is set.
        worldSystemSettings->ResetAutoWorld();
    }
    inventorySystemSettings->debugMode = launch == Launch::Demo;
    inventorySystemSettings->saveDuringPlay = false;

    versionText->SetText(BuildEnv::Instance().ShownVersion());
}

void HomeInstaller::FirstLaunchHolder::Describe(TypeBuilder<FirstLaunchHolder>& type)
{
    type.Field("firstLaunch", &FirstLaunchHolder::firstLaunch);
}

void HomeInstaller::Describe(TypeBuilder<HomeInstaller>& type)
{
    type.Base<LaunchInstaller>()
        .Inject(&HomeInstaller::sceneSystem)
        .Inject(&HomeInstaller::profileManager)
        .Inject(&HomeInstaller::dataPersistenceDumper)
        .Field("playButton", &HomeInstaller::playButton)
        .Field("playScene", &HomeInstaller::playScene)
        .Field("introScene", &HomeInstaller::introScene)
        .Field("firstLaunchSerializationKey", &HomeInstaller::firstLaunchSerializationKey);
}

void HomeInstaller::OnStart()
{
    // The button, like the injected systems, is used unchecked, so content has to link it.
    playButton->onClick.Add(this, &HomeInstaller::OnPlayClicked);
    Prepare(Launch::Game);
    dataPersistenceDumper->OnDataLoaded.Add(this, [this](const DataPersistenceDumper::DataDumped&) {
        profileManager->LoadProfiles(RawProfiles::DefaultMaxProfile);
    });
}

void HomeInstaller::OnPlayClicked()
{
    // Dropping the listeners first means a second click during the asynchronous load cannot start
    // another one.
    playButton->onClick.Clear();
    // Play needs a current profile and slot, so index 0 is chosen for whichever is unset; an
    // earlier choice is kept. The profile is dereferenced right after, so ChangeProfile(0) has to
    // leave one current.
    if (profileManager->CurrentProfile() == nullptr) {
        profileManager->ChangeProfile(0);
    }
    Profile& profile = *profileManager->CurrentProfile();
    if (!profile.CurrentSlot()) {
        profile.ChangeSaveSlot(0);
    }
    const auto record = profile.TryRead<FirstLaunchHolder>(firstLaunchSerializationKey);
    // Without a record this is a first launch: false is stored and the intro loads. The next time
    // the record reads false, so the play scene loads and nothing is stored.
    const bool isFirstLaunch = !record || record->firstLaunch;
    if (isFirstLaunch) {
        // Stored before the load is requested, so the intro counts as shown even if the player
        // leaves it early.
        profile.Store(firstLaunchSerializationKey, FirstLaunchHolder{false});
    }
    sceneSystem->LoadSceneAsync(isFirstLaunch ? introScene : playScene).UnloadNonActiveBeforeLoad(true);
}

void DemoInstaller::Describe(TypeBuilder<DemoInstaller>& type)
{
    type.Base<LaunchInstaller>();
}

void GameInstaller::Describe(TypeBuilder<GameInstaller>& type)
{
    type.Base<Installer>();
}

}  // namespace VEXO::Castellune
