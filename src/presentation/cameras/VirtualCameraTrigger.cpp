/*
 * Tests whether a position lies within a camera zone, and draws the collider kind of zone for
 * debugging. The base class refreshes links on load and checks them on creation, so the collider
 * is looked for before its absence is reported.
 */
#include "presentation/cameras/VirtualCameraTrigger.h"

#include "engine/graphics/Overlay.h"
#include "engine/picking/Collider.h"
#include "engine/reflection/TypeBuilder.h"

namespace VEXO::Castellune {

void VirtualCameraTrigger::Describe(TypeBuilder<VirtualCameraTrigger>& type)
{
    type.Base<Component>();
}

void VirtualCameraBoundsTrigger::Describe(TypeBuilder<VirtualCameraBoundsTrigger>& type)
{
    type.Base<VirtualCameraTrigger>().Field("bounds", &VirtualCameraBoundsTrigger::bounds);
}

void VirtualCameraCollider2DTrigger::Describe(TypeBuilder<VirtualCameraCollider2DTrigger>& type)
{
    type.Base<VirtualCameraTrigger>()
        .Field("collider", &VirtualCameraCollider2DTrigger::collider)
        .Field("gizmos", &VirtualCameraCollider2DTrigger::gizmos)
        .Property("triggered", &VirtualCameraCollider2DTrigger::triggered);
}

// The answer is kept as well as returned, because `DrawGizmo` colours the zone by the last one. A
// missing collider counts as outside, and depth is dropped before the test.
bool VirtualCameraCollider2DTrigger::UpdateTrigger(Vec3 position)
{
    return triggered = collider && collider->OverlapPoint(Vec2(position));
}

void VirtualCameraCollider2DTrigger::DrawGizmo(Overlay& overlay) const
{
    constexpr Color Inside{0.0F, 1.0F, 0.0F, 0.3F};
    constexpr Color Outside{1.0F, 0.0F, 0.0F, 0.3F};
    if (gizmos && collider) {
        // The box drawn is the collider's bounds, so it may be larger than the shape that
        // `UpdateTrigger` tests.
        const Bounds zone = collider->WorldBounds();
        overlay.Box(zone.center, zone.size, triggered ? Inside : Outside);
    }
}

void VirtualCameraCollider2DTrigger::CheckDependencies()
{
    RequireLink(collider, "Missing collider 2d in ", *this);
}

void VirtualCameraCollider2DTrigger::RefreshDependencies()
{
    FillFromChildren(collider, *this);
}

}  // namespace VEXO::Castellune
