/*
 * Gathers two volumes and the settings records of the systems in one asset. The records are held
 * by value, so `GetBindings` can point at them without allocating any, and the asset has to
 * outlive whoever keeps those pointers.
 */
#pragma once

#include "guidance/beacons/BeaconSystemSettings.h"
#include "services/account/AccountSettings.h"
#include "shell/boot/Settings.h"
#include "shell/debug/DebugSystem.h"
#include "shell/profiles/ProfileInstaller.h"
#include "shell/saves/SaveSystem.h"
#include "shell/scenes/SceneSystem.h"
#include "shell/storage/DataStorageInstaller.h"
#include "world/inventory/InventorySystemSettings.h"
#include "world/worlds/WorldSystemSettings.h"

namespace VEXO::Castellune {

/// The game's master settings. Systems never see this asset; each is injected with its own record.
class CastelluneSettings final : public Settings {
public:
    static void Describe(TypeBuilder<CastelluneSettings>& type);

    // Builds a new vector on each call, but the pointers in it name the same members each time.
    std::vector<Object*> GetBindings() override;

    // The volumes are reached through the asset itself or through reflection, not through the
    // bindings.
    float musicVolume = 1.0F;
    float fxVolume = 1.0F;
    DebugSystem::Settings debugSystemSettings;
    DataStorageInstaller::Settings dataStorageSettings;
    ProfileInstaller::Settings profileSettings;
    AccountSettings accountSettings;
    SceneSystem::Settings sceneSystemSettings;
    SaveSystem::Settings saveSystemSettings;
    WorldSystemSettings worldSystemSettings;
    InventorySystemSettings inventorySystemSettings;
    AssistMode::BeaconSystemSettings beaconSystemSettings;
};

}  // namespace VEXO::Castellune
