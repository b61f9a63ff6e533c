// How the program gets going: its application-wide choices, and its first real scene.
#pragma once

#include "core/scenes/SceneField.h"
#include "engine/injection/Container.h"

namespace VEXO {
class ProfileManager;
class SceneSystem;
}  // namespace VEXO

namespace VEXO::Castellune {

/// Chooses the text form of stored records, and the frame rate.
class AppInstaller final : public Installer {
public:
    static void Describe(TypeBuilder<AppInstaller>& type);

    void InstallBindings(Container& container) override;

private:
    void OnStart() override;

    int targetFrameRate = 30;
};

/// Leads to the intro on a device without profiles, and otherwise home.
class StartUp final : public Component {
public:
    static void Describe(TypeBuilder<StartUp>& type);

private:
    void OnStart() override;

    Handle<ProfileManager> profileManager;
    Handle<SceneSystem> sceneSystem;
    SceneField intro;
    SceneField home;
};

}  // namespace VEXO::Castellune
