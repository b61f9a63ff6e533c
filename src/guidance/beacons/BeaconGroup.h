// One step of the way: the beacons below it mark the step, and the goals beside it say when it is done.
#pragma once

#include <vector>

#include "core/Engine.h"

namespace VEXO::AssistMode {

class Beacon;
class BeaconGroupGoal;
class BeaconSystem;
class BeaconType;

/// A saver beside it keeps `Accomplished`.
class BeaconGroup final : public Component {
public:
    static void Describe(TypeBuilder<BeaconGroup>& type);

    /// Whether it has the turn.
    bool Active() const { return active; }
    void SetActive(bool value);
    bool Silent() const { return silent; }
    void SetSilent(bool value);
    bool Accomplished() const { return accomplished; }
    void SetAccomplished(bool value);
    /// What its goals watch.
    Transform* Target() const { return target; }
    void SetTarget(Transform* value);

    const std::vector<Handle<Beacon>>& Beacons() const { return beacons; }
    std::vector<Handle<Beacon>> EnabledBeacons() const;

    /// Whether the beacon should be lit now.
    bool GetActiveBeacon(const Beacon& beacon) const;
    /// Animated, it waits for the group's delay, and replaces a refresh that is still waiting.
    void UpdateBeacons(bool animated);
    /// Enables the goals that are still open, during the group's turn only.
    void UpdateBeaconGroupGoals();
    /// Done once all goals are, and then for good.
    void UpdateAccomplishment();

    Event<BeaconGroup&> onAccomplished;

private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;

    void LightBeacons();
    Routine LightBeaconsAfterDelay();

    Handle<BeaconSystem> beaconSystem;
    std::vector<Handle<BeaconGroupGoal>> beaconGroupGoals;
    std::vector<Handle<Beacon>> beacons;
    bool active = true;
    bool silent = true;
    bool accomplished = false;
    std::vector<Asset<BeaconType>> hiddenBeaconsOnAccomplished;
    Handle<Transform> target;
    float showBeaconsDelay = 0.0F;
    float hideBeaconsDelay = 0.0F;
};

}  // namespace VEXO::AssistMode
