/*
 * Keeps the lists of beacon groups, lit beacons and beacons in view, filled as these objects
 * register and report, and passes the agent, the silence and the turn on to the groups. The turn
 * is worked out for a whole sequence when a group registers, and afterwards moves on by one step
 * through `OnBeaconGroupAccomplished`. A group that gets the turn lights its beacons unless it is
 * silent, and those then register here themselves.
 */
#include "guidance/beacons/BeaconSystem.h"

#include <algorithm>
#include <set>

#include "engine/reflection/TypeBuilder.h"
#include "guidance/beacons/Beacon.h"
#include "guidance/beacons/BeaconAgent.h"
#include "guidance/beacons/BeaconGroup.h"

namespace VEXO::AssistMode {

namespace {

/// The earliest of those equally near.
Beacon* Nearest(const std::vector<Handle<Beacon>>& candidates, Vec3 position)
{
    // Candidates must not hold a null handle; beacons leave the lists when they are disabled.
    // Distances of 4, 2 and 2 give the second beacon.
    const auto nearest = std::ranges::min_element(candidates, {}, [position](const Handle<Beacon>& beacon) {
        return glm::distance(beacon->transform().Position(), position);
    });
    return nearest != candidates.end() ? nearest->get() : nullptr;
}

}  // namespace

void BeaconSystem::Describe(TypeBuilder<BeaconSystem>& type)
{
    type.Base<Component>()
        .Inject(&BeaconSystem::settings)
        .Field("beaconAgent", &BeaconSystem::beaconAgent)
        .Field("silent", &BeaconSystem::silent)
        .Property("Silent", &BeaconSystem::Silent, &BeaconSystem::SetSilent)
        .Property("Beacons", &BeaconSystem::Beacons)
        .Property("BeaconVisibleCount", &BeaconSystem::BeaconVisibleCount);
}

void BeaconSystem::OnStart()
{
    if (settings->startOnAwake) {
        UpdateBeaconGroupRoots();
    }
    // The setting can only silence the system; when it is false the present state stays.
    if (settings->silentOnAwake) {
        SetSilent(true);
    }
    // `SetSilent` passes nothing on when the value is unchanged, so the groups are given it here
    // in any case.
    UpdateBeaconGroupSilent();
}

void BeaconSystem::SetSilent(bool value)
{
    if (std::exchange(silent, value) != value) {
        // The groups come first, so that a handler of the event finds them already told.
        UpdateBeaconGroupSilent();
        onSilentChange.Raise(value);
    }
}

void BeaconSystem::UpdateBeaconGroupSilent()
{
    for (const Handle<BeaconGroup>& group : beaconGroups) {
        group->SetSilent(silent);
    }
}

void BeaconSystem::SetBeaconAgent(BeaconAgent* agent)
{
    beaconAgent = agent;
    for (const Handle<BeaconGroup>& group : beaconGroups) {
        group->SetTarget(agent != nullptr ? &agent->transform() : nullptr);
    }
}

void BeaconSystem::Unregister(BeaconAgent& agent)
{
    // If a second agent has registered since, the first one leaving must not clear it.
    if (beaconAgent == &agent) {
        SetBeaconAgent(nullptr);
    }
}

void BeaconSystem::Register(Beacon& beacon)
{
    beacons.emplace_back(&beacon);
    beacon.onVisible.Add(this, [this](Beacon& seen) {
        // A beacon that reports itself visible twice is listed once, so that the count stays
        // right.
        if (std::ranges::count(beaconVisibles, Handle(&seen)) == 0) {
            beaconVisibles.emplace_back(&seen);
        }
    });
    beacon.onInvisible.Add(this, [this](Beacon& unseen) { std::erase(beaconVisibles, &unseen); });
}

void BeaconSystem::Unregister(Beacon& beacon)
{
    std::erase(beacons, &beacon);
    beacon.onVisible.Remove(this);
    beacon.onInvisible.Remove(this);
    // A beacon being disabled drops its culling group without raising `onInvisible`, so it has to
    // be taken out here.
    std::erase(beaconVisibles, &beacon);
}

void BeaconSystem::Register(BeaconGroup& group)
{
    beaconGroups.emplace_back(&group);
    group.onAccomplished.Add(this, &BeaconSystem::OnBeaconGroupAccomplished);
    if (beaconAgent) {
        group.SetTarget(&beaconAgent->transform());
    }
    // The newcomer may stand before groups that are registered already, so the whole sequence is
    // worked out again.
    UpdateBeaconGroupRoot(group.object().Parent());
    UpdateBeaconGroupSilent();
}

void BeaconSystem::Unregister(BeaconGroup& group)
{
    group.onAccomplished.Remove(this);
    std::erase(beaconGroups, &group);
}

std::vector<Handle<BeaconGroup>> BeaconSystem::BeaconGroupsActive() const
{
    auto active = beaconGroups;
    std::erase_if(active, [](const Handle<BeaconGroup>& group) { return !group->Active(); });
    return active;
}

Beacon* BeaconSystem::GetNearestBeacon(Vec3 position) const
{
    return Nearest(beacons, position);
}

Beacon* BeaconSystem::GetNearestVisibleBeaconToGoal(Beacon& child) const
{
    const SceneObject* goal = child.object().Parent();
    auto siblings = beaconVisibles;
    std::erase_if(siblings, [goal](const Handle<Beacon>& beacon) { return beacon->object().Parent() != goal; });
    // With siblings in view at distances 5 and 3 from the parent, the one at 3 is returned, even
    // if `child` is neither of them.
    return goal == nullptr || siblings.empty() ? &child : Nearest(siblings, goal->transform().Position());
}

std::vector<BeaconGroup*> BeaconSystem::SequenceUnder(const SceneObject* root) const
{
    std::vector<BeaconGroup*> sequence;
    if (root != nullptr) {
        // Also those that have yet to register: their savers have already told them whether they are done.
        for (const SceneObject* child : root->Children()) {
            if (auto* group = child->GetComponent<BeaconGroup>()) {
                sequence.push_back(group);
            }
        }
        return sequence;
    }
    for (BeaconGroup* group : beaconGroups) {
        if (group->object().Parent() == nullptr) {
            sequence.push_back(group);
        }
    }
    // Children of a root come in sibling order, but `beaconGroups` is in order of registration:
    // indices 4, 0, 2 become 0, 2, 4.
    std::ranges::stable_sort(sequence, {}, [](const BeaconGroup* group) { return group->object().SiblingIndex(); });
    return sequence;
}

void BeaconSystem::UpdateBeaconGroupRoot(const SceneObject* root)
{
    // Starts as true so that the first group can have the turn. Done, open, open gives it to the
    // second alone; only the group directly before is looked at.
    bool previousIsDone = true;
    for (BeaconGroup* group : SequenceUnder(root)) {
        group->SetActive(previousIsDone && !group->Accomplished());
        previousIsDone = group->Accomplished();
    }
}

void BeaconSystem::UpdateBeaconGroupRoots()
{
    std::set<const SceneObject*> ordered;
    for (const Handle<BeaconGroup>& group : beaconGroups) {
        // Groups with the same parent share one sequence, so each parent is handled once; null
        // counts as a parent too.
        if (const SceneObject* root = group->object().Parent(); ordered.insert(root).second) {
            UpdateBeaconGroupRoot(root);
        }
    }
}

void BeaconSystem::OnBeaconGroupAccomplished(BeaconGroup& group)
{
    // `SetAccomplished` does not refresh the beacons; giving up the turn does, and it leaves lit
    // only those that stay as markers.
    group.SetActive(false);
    const SceneObject* root = group.object().Parent();
    const int nextIndex = group.object().SiblingIndex() + 1;
    // For the last of three children `nextIndex` is 3, equal to the count, and the way ends.
    if (root == nullptr || nextIndex >= root->ChildCount()) {
        return;
    }
    if (auto* next = root->Child(nextIndex).GetComponent<BeaconGroup>()) {
        next->SetActive(true);
    }
}

void BeaconSystemInstaller::Describe(TypeBuilder<BeaconSystemInstaller>& type)
{
    // The inherited `service` is exposed under the name `beaconSystem`.
    type.Base<Installer>().Field("beaconSystem", &BeaconSystemInstaller::service);
}

}  // namespace VEXO::AssistMode
