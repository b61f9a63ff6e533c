/*
 * Decides which beacons of one step are lit and which of its goals are watched. A goal's change
 * leads to `UpdateAccomplishment`; when that completes the step, `onAccomplished` tells the
 * system, which takes the turn away through `SetActive` and hands it on. Changes of turn, silence
 * or enabling end in `LightBeacons`, at once or after a delay, and it asks `GetActiveBeacon` about
 * each beacon.
 */
#include "guidance/beacons/BeaconGroup.h"

#include <algorithm>

#include "engine/reflection/TypeBuilder.h"
#include "guidance/beacons/Beacon.h"
#include "guidance/beacons/BeaconGroupGoal.h"
#include "guidance/beacons/BeaconSystem.h"

namespace VEXO::AssistMode {

void BeaconGroup::Describe(TypeBuilder<BeaconGroup>& type)
{
    type.Base<Component>()
        .Inject(&BeaconGroup::beaconSystem)
        .Field("active", &BeaconGroup::active)
        .Field("silent", &BeaconGroup::silent)
        .Field("accomplished", &BeaconGroup::accomplished)
        .Field("hiddenBeaconsOnAccomplished", &BeaconGroup::hiddenBeaconsOnAccomplished)
        .Field("target", &BeaconGroup::target)
        .Field("showBeaconsDelay", &BeaconGroup::showBeaconsDelay)
        .Field("hideBeaconsDelay", &BeaconGroup::hideBeaconsDelay)
        .Property("Accomplished", &BeaconGroup::Accomplished, &BeaconGroup::SetAccomplished);
}

void BeaconGroup::OnCreated()
{
    for (BeaconGroupGoal* goal : object().GetComponents<BeaconGroupGoal>()) {
        beaconGroupGoals.emplace_back(goal);
        goal->onAccomplishmentChange.Add(this, [this](BeaconGroupGoal&) {
            UpdateAccomplishment();
            UpdateBeaconGroupGoals();
        });
    }
    const auto found = GetComponentsInChildren<Beacon>();
    beacons.assign(found.begin(), found.end());

    // Registering calls back into `SetActive` and `SetSilent`, which work through the goals and
    // beacons, so both lists must be filled by now.
    beaconSystem->Register(*this);
    SetTarget(target);
    UpdateBeacons(false);
    UpdateBeaconGroupGoals();
}

void BeaconGroup::OnEnabled()
{
    UpdateBeacons(true);
    UpdateBeaconGroupGoals();
}

void BeaconGroup::OnDisabled()
{
    UpdateBeacons(false);
    UpdateBeaconGroupGoals();
}

void BeaconGroup::OnDestroyed()
{
    if (beaconSystem) {
        beaconSystem->Unregister(*this);
    }
}

void BeaconGroup::SetActive(bool value)
{
    // An unchanged value must not restart the delay of a refresh that is still waiting.
    if (std::exchange(active, value) != value) {
        UpdateBeacons(true);
        UpdateBeaconGroupGoals();
    }
}

void BeaconGroup::SetSilent(bool value)
{
    silent = value;
    UpdateBeacons(true);
}

void BeaconGroup::SetAccomplished(bool value)
{
    // Only the step from false to true raises the event; true again, or back to false, is stored
    // without one.
    if (!std::exchange(accomplished, value) && value) {
        onAccomplished.Raise(*this);
    }
}

void BeaconGroup::SetTarget(Transform* value)
{
    target = value;
    for (BeaconGroupGoal* goal : beaconGroupGoals) {
        if (goal != nullptr) {
            goal->SetTarget(value);
        }
    }
}

std::vector<Handle<Beacon>> BeaconGroup::EnabledBeacons() const
{
    auto enabled = beacons;
    std::erase_if(enabled, [](const Handle<Beacon>& beacon) { return !beacon || !beacon->IsEnabled(); });
    return enabled;
}

bool BeaconGroup::GetActiveBeacon(const Beacon& beacon) const
{
    if (!IsEnabled() || silent) {
        return false;
    }
    // An open step is lit during its turn only. Once it is done `active` no longer counts, because
    // the system takes the turn away then.
    if (!accomplished) {
        return active;
    }
    // A beacon without a type is no kind that could be hidden, so it stays as a marker of the step done.
    const Asset<BeaconType>& type = beacon.Type();
    return !type ||
           (!type->MandatoryHideOnAccomplishment() && std::ranges::count(hiddenBeaconsOnAccomplished, type) == 0);
}

void BeaconGroup::UpdateBeacons(bool animated)
{
    if (animated && object().IsActiveInHierarchy() && IsEnabled()) {
        StopAllRoutines();
        Start(LightBeaconsAfterDelay());
    } else {
        LightBeacons();
    }
}

Routine BeaconGroup::LightBeaconsAfterDelay()
{
    // The delay is chosen when the wait begins, but the beacons' state is worked out when it ends.
    // With 2 seconds to show and 0.5 to hide, a step that was just done waits 0.5.
    co_await Seconds(active && !accomplished ? showBeaconsDelay : hideBeaconsDelay);
    LightBeacons();
}

void BeaconGroup::LightBeacons()
{
    for (Beacon* beacon : beacons) {
        if (beacon != nullptr) {
            beacon->SetActive(GetActiveBeacon(*beacon));
        }
    }
}

void BeaconGroup::UpdateBeaconGroupGoals()
{
    for (BeaconGroupGoal* goal : beaconGroupGoals) {
        if (goal != nullptr) {
            goal->SetEnabled(object().IsActiveInHierarchy() && active && !goal->Accomplished());
        }
    }
}

void BeaconGroup::UpdateAccomplishment()
{
    if (!accomplished) {
        // A destroyed goal counts as met, so it cannot block the step: of two goals, one met and
        // one gone, the result is true. An empty list gives true as well.
        SetAccomplished(std::ranges::all_of(
            beaconGroupGoals, [](const Handle<BeaconGroupGoal>& goal) { return !goal || goal->Accomplished(); }));
    }
}

}  // namespace VEXO::AssistMode
