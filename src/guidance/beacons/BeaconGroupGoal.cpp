/*
 * Holds whether a goal is met and reports changes to its group; the collider goal works this out
 * on each update from the target's position.
 */
#include "guidance/beacons/BeaconGroupGoal.h"

#include "core/objects/IDependencies.h"
#include "engine/picking/Collider.h"
#include "engine/reflection/TypeBuilder.h"

namespace VEXO::AssistMode {

void BeaconGroupGoal::Describe(TypeBuilder<BeaconGroupGoal>& type)
{
    type.Base<Component>().Property("Accomplished", &BeaconGroupGoal::Accomplished, &BeaconGroupGoal::SetAccomplished);
}

void BeaconGroupGoal::Store(bool value, bool notification)
{
    if (std::exchange(accomplished, value) != value && notification) {
        onAccomplishmentChange.Raise(*this);
    }
}

void BeaconGroupCollider2DGoal::Describe(TypeBuilder<BeaconGroupCollider2DGoal>& type)
{
    type.Base<BeaconGroupGoal>().Field("collider", &BeaconGroupCollider2DGoal::collider);
}

void BeaconGroupCollider2DGoal::OnLoaded()
{
    FillFromChildren(collider, *this);
}

void BeaconGroupCollider2DGoal::UpdateAccomplishment(bool notification)
{
    // Without a target the last state stays as it is.
    if (Target() != nullptr) {
        // Depth is dropped: a target at (2, 3, 5) is tested as the point (2, 3).
        Store(collider->OverlapPoint(Vec2(Target()->Position())), notification);
    }
}

}  // namespace VEXO::AssistMode
