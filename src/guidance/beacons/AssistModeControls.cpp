/*
 * Connects the stored profile, an on-screen toggle and a debug page to the one `Silent` flag of
 * the beacon system. They all turn the value round, since silent means that the mode is off.
 * Changes go in through `SetSilent` and come back through `onSilentChange`, which updates the
 * toggle and the profile. Initial values are set before the handler that would write them back is
 * added, so that showing a state does not count as changing it.
 */
#include "guidance/beacons/AssistModeControls.h"

#include "engine/animation/Animator.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/ui/Toggle.h"
#include "guidance/beacons/BeaconSystem.h"
#include "shell/profiles/ProfileManager.h"

namespace VEXO::AssistMode {

void AssistModeController::Describe(TypeBuilder<AssistModeController>& type)
{
    type.Base<Component>()
        .Inject(&AssistModeController::profileManager)
        .Inject(&AssistModeController::settings)
        .Inject(&AssistModeController::beaconSystem);
}

void AssistModeController::OnCreated()
{
    if (const Profile* profile = profileManager->SelectedProfile()) {
        beaconSystem->SetSilent(!profile->AssistMode());
        // Or else the system's start would overrule the child.
        settings->silentOnAwake = beaconSystem->Silent();
    }
    // Added after the profile's choice is applied, so that applying it is not written straight
    // back to the profile.
    beaconSystem->onSilentChange.Add(this, &AssistModeController::OnSilentChanged);
}

void AssistModeController::OnSilentChanged(bool silent)
{
    if (Profile* profile = profileManager->SelectedProfile()) {
        profile->SetAssistMode(!silent);
    }
}

void BeaconSystemToggler::Describe(TypeBuilder<BeaconSystemToggler>& type)
{
    type.Base<Component>().Inject(&BeaconSystemToggler::beaconSystem).Field("toggle", &BeaconSystemToggler::toggle);
}

void BeaconSystemToggler::OnEnabled()
{
    OnSilentChanged(beaconSystem->Silent());
}

void BeaconSystemToggler::OnStart()
{
    beaconSystem->onSilentChange.Add(this, &BeaconSystemToggler::OnSilentChanged);
    // Comes before the next subscription, so that this first sync only sets the toggle and sends
    // nothing to the system.
    OnSilentChanged(beaconSystem->Silent());
    toggle->onValueChanged.Add(this, &BeaconSystemToggler::OnToggle);
}

void BeaconSystemToggler::OnSilentChanged(bool silent)
{
    toggle->SetIsOn(!silent);
}

void BeaconSystemToggler::OnToggle(bool enabled)
{
    // A change comes back through `onSilentChange` and sets the toggle once more; the circle ends
    // because `SetSilent` ignores a value it already has.
    beaconSystem->SetSilent(!enabled);
}

void BeaconSystemTogglerAnimator::Describe(TypeBuilder<BeaconSystemTogglerAnimator>& type)
{
    type.Base<Component>()
        .Field("toggle", &BeaconSystemTogglerAnimator::toggle)
        .Field("animator", &BeaconSystemTogglerAnimator::animator);
}

void BeaconSystemTogglerAnimator::OnCreated()
{
    toggle->onValueChanged.Add(this, [this](bool) { UpdateAnimator(); });
    UpdateAnimator();
}

void BeaconSystemTogglerAnimator::UpdateAnimator()
{
    animator->SetBool("shake", !toggle->IsOn());
}

void AssistModeDebugMenu::Describe(TypeBuilder<AssistModeDebugMenu>& type)
{
    type.Base<DebuggerMenu>()
        .Inject(&AssistModeDebugMenu::beaconSystem)
        .Field("enabledToggle", &AssistModeDebugMenu::enabledToggle);
}

void AssistModeDebugMenu::OnEnabled()
{
    // The page does not follow `onSilentChange`, so it reads the flag afresh whenever it is
    // enabled.
    enabledToggle->SetIsOn(!beaconSystem->Silent());
}

void AssistModeDebugMenu::OnStart()
{
    enabledToggle->SetIsOn(!beaconSystem->Silent());
    enabledToggle->onValueChanged.Add(this, [this](bool enabled) { beaconSystem->SetSilent(!enabled); });
}

}  // namespace VEXO::AssistMode
