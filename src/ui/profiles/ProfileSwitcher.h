#pragma once

#include "core/Engine.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace VEXO {
class ProfileManager;
class SceneLoader;
}  // namespace VEXO

namespace VEXO::Castellune {

class ProfileAvatar;

/// A button that shows who is playing, and loads a scene when it is pressed.
class ProfileSwitcher final : public Component {
public:
    static void Describe(TypeBuilder<ProfileSwitcher>& type);

private:
    void OnStart() override;
    void OnUpdate() override;

    Handle<ProfileManager> profileManager;
    Handle<Text> profileName;
    /// Optional.
    Handle<ProfileAvatar> avatar;
    Handle<VEXO::SceneLoader> sceneLoader;
    Handle<Button> button;
};

}  // namespace VEXO::Castellune
