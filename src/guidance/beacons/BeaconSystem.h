// The assist mode, which shows the child where to go next. The beacon groups under one parent are the steps of a way,
// and this gives the turn to one after the other.
#pragma once

#include <vector>

#include "core/injection/ServiceInstaller.h"
#include "guidance/beacons/BeaconSystemSettings.h"

namespace VEXO::AssistMode {

class Beacon;
class BeaconAgent;
class BeaconGroup;

class BeaconSystem final : public Component {
public:
    using Settings = BeaconSystemSettings;

    static void Describe(TypeBuilder<BeaconSystem>& type);

    /// A silent system shows no beacon, but its groups still follow the child's progress.
    bool Silent() const { return silent; }
    void SetSilent(bool value);

    BeaconAgent* GetBeaconAgent() const { return beaconAgent; }
    /// It becomes the target of every group.
    void SetBeaconAgent(BeaconAgent* agent);

    const std::vector<Handle<BeaconGroup>>& BeaconGroups() const { return beaconGroups; }
    std::vector<Handle<BeaconGroup>> BeaconGroupsActive() const;
    /// The beacons that are lit, and those of them that are in the camera's view.
    const std::vector<Handle<Beacon>>& Beacons() const { return beacons; }
    const std::vector<Handle<Beacon>>& BeaconVisibles() const { return beaconVisibles; }
    int BeaconCount() const { return static_cast<int>(beacons.size()); }
    int BeaconVisibleCount() const { return static_cast<int>(beaconVisibles.size()); }

    void Register(Beacon& beacon);
    void Unregister(Beacon& beacon);
    void Register(BeaconAgent& agent) { SetBeaconAgent(&agent); }
    void Unregister(BeaconAgent& agent);
    void Register(BeaconGroup& group);
    void Unregister(BeaconGroup& group);

    /// Null when none is lit.
    Beacon* GetNearestBeacon(Vec3 position) const;
    /// Of `child` and its siblings, the one in view that is nearest to their parent; `child` when none is in view.
    Beacon* GetNearestVisibleBeaconToGoal(Beacon& child) const;

    /// A group has the turn when it is not done and the one before it, if any, is. A null root stands for the groups
    /// that have no parent.
    void UpdateBeaconGroupRoot(const SceneObject* root);
    void UpdateBeaconGroupRoots();
    void UpdateBeaconGroupSilent();

    /// With the new value.
    Event<bool> onSilentChange;

private:
    void OnStart() override;

    void OnBeaconGroupAccomplished(BeaconGroup& group);
    std::vector<BeaconGroup*> SequenceUnder(const SceneObject* root) const;

    Handle<Settings> settings;
    Handle<BeaconAgent> beaconAgent;
    bool silent = false;
    std::vector<Handle<BeaconGroup>> beaconGroups;
    std::vector<Handle<Beacon>> beacons;
    std::vector<Handle<Beacon>> beaconVisibles;
};

class BeaconSystemInstaller final : public ServiceInstaller<BeaconSystem> {
public:
    static void Describe(TypeBuilder<BeaconSystemInstaller>& type);
};

}  // namespace VEXO::AssistMode
