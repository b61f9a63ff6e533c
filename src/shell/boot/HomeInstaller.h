// The installers of the scenes from which a game is started. They bind nothing; they set the run-time settings.
#pragma once

#include <string>

#include "core/scenes/SceneField.h"
#include "shell/saves/SaveSystem.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace VEXO {
class DataPersistenceDumper;
struct InventorySystemSettings;
class ProfileManager;
class SceneSystem;
}  // namespace VEXO

namespace VEXO::Castellune {

struct WorldSystemSettings;

/// What the home and demo scenes share: the version on show, and the settings that they adjust.
class LaunchInstaller : public Installer {
public:
    static void Describe(TypeBuilder<LaunchInstaller>& type);

    void InstallBindings(Container&) override {}

protected:
    /// A demo keeps no save, and gets an inventory to suit each scene.
    enum class Launch { Game, Demo };

    void Prepare(Launch launch);

private:
    Handle<SaveSystem::Settings> saveSystemSettings;
    Handle<WorldSystemSettings> worldSystemSettings;
    Handle<InventorySystemSettings> inventorySystemSettings;
    Handle<Text> versionText;
};

class HomeInstaller final : public LaunchInstaller {
public:
    struct FirstLaunchHolder {
        static void Describe(TypeBuilder<FirstLaunchHolder>& type);

        bool firstLaunch = true;
    };

    static void Describe(TypeBuilder<HomeInstaller>& type);

private:
    void OnStart() override;
    void OnPlayClicked();

    Handle<SceneSystem> sceneSystem;
    Handle<ProfileManager> profileManager;
    Handle<DataPersistenceDumper> dataPersistenceDumper;
    Handle<Button> playButton;
    SceneField playScene;
    /// Takes the place of `playScene` on a profile's first launch.
    SceneField introScene;
    std::string firstLaunchSerializationKey = "firstLaunch";
};

class DemoInstaller final : public LaunchInstaller {
public:
    static void Describe(TypeBuilder<DemoInstaller>& type);

private:
    void OnStart() override { Prepare(Launch::Demo); }
};

/// For a scene that plays with the settings as they are.
class GameInstaller final : public Installer {
public:
    static void Describe(TypeBuilder<GameInstaller>& type);

    void InstallBindings(Container&) override {}
};

}  // namespace VEXO::Castellune
