// What switches the assist mode on and off: the child's profile, the play screen's button and a debug page.
#pragma once

#include "guidance/beacons/BeaconSystemSettings.h"
#include "shell/debug/Debugger.h"

namespace engine {
class Animator;
class Toggle;
}  // namespace engine

namespace VEXO {
class ProfileManager;
}

namespace VEXO::AssistMode {

class BeaconSystem;

/// Applies the current profile's choice, and stores every later change in it.
class AssistModeController final : public Component {
public:
    static void Describe(TypeBuilder<AssistModeController>& type);

private:
    void OnCreated() override;

    void OnSilentChanged(bool silent);

    Handle<ProfileManager> profileManager;
    Handle<BeaconSystemSettings> settings;
    Handle<BeaconSystem> beaconSystem;
};

/// Keeps a toggle and the assist mode in step.
class BeaconSystemToggler final : public Component {
public:
    static void Describe(TypeBuilder<BeaconSystemToggler>& type);

private:
    void OnEnabled() override;
    void OnStart() override;

    void OnSilentChanged(bool silent);
    void OnToggle(bool enabled);

    Handle<BeaconSystem> beaconSystem;
    Handle<Toggle> toggle;
};

/// Sets the animator's "shake" while the toggle is off, so that a child who is lost notices it.
class BeaconSystemTogglerAnimator final : public Component {
public:
    static void Describe(TypeBuilder<BeaconSystemTogglerAnimator>& type);

private:
    void OnCreated() override;
    void OnEnabled() override { UpdateAnimator(); }

    void UpdateAnimator();

    Handle<Toggle> toggle;
    Handle<Animator> animator;
};

class AssistModeDebugMenu final : public DebuggerMenu {
public:
    static void Describe(TypeBuilder<AssistModeDebugMenu>& type);

private:
    void OnEnabled() override;
    void OnStart() override;

    Handle<BeaconSystem> beaconSystem;
    Handle<Toggle> enabledToggle;
};

}  // namespace VEXO::AssistMode
