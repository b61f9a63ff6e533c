/*
 * Turns and places a pointer toward a beacon. OnUpdate lets AimAtBeacon choose the beacon, shows
 * or hides the compass when the answer changes, and then turns it; OnLateUpdate moves it as the
 * position mode asks. Both work on Pointer, which is the renderer's transform or, without a
 * renderer, the compass's own. When AimAtBeacon gives up early the last beacon is kept, so the
 * pointer holds its aim while it fades out.
 */
#include "guidance/compass/BeaconCompass.h"

#include <cmath>
#include <limits>

#include "core/math/SmoothDamp.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Overlay.h"
#include "engine/graphics/Renderer.h"
#include "engine/picking/Collider.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/runtime/Time.h"
#include "guidance/beacons/Beacon.h"
#include "guidance/beacons/BeaconAgent.h"
#include "guidance/beacons/BeaconSystem.h"
#include "guidance/compass/BeaconCompassRenderer.h"

namespace VEXO::AssistMode {

namespace {

/// From a point inside the view, along a unit vector.
float DistanceToEdge(Rect view, Vec2 from, Vec2 direction)
{
    // The nearer of the two crossings is where the view ends. In a view from (0, 0) to (10, 6),
    // going from (5, 3) along (0.6, 0.8), x allows 5 / 0.6 = 8.33 and y allows 3 / 0.8 = 3.75, so
    // the result is 3.75.
    float distance = std::numeric_limits<float>::max();
    for (const int axis : {0, 1}) {
        if (direction[axis] != 0.0F) {
            const Vec2 corner = direction[axis] > 0.0F ? view.Max() : view.Min();
            distance = std::min(distance, (corner[axis] - from[axis]) / direction[axis]);
        }
    }
    return distance;
}

}  // namespace

void BeaconCompass::Describe(TypeBuilder<BeaconCompass>& type)
{
    type.Base<Component>()
        .Inject(&BeaconCompass::beaconSystem)
        .Field("beaconAgent", &BeaconCompass::beaconAgent)
        .Field("rotationalOffset", &BeaconCompass::rotationalOffset)
        .Field("rotationalDamping", &BeaconCompass::rotationalDamping)
        .Field("positionMode", &BeaconCompass::positionMode)
        .Field("positionModeCameraDuration", &BeaconCompass::positionModeCameraDuration)
        .Field("positionModeCameraBorderOffset", &BeaconCompass::positionModeCameraBorderOffset)
        .Field("positionModeCameraCenterRadius", &BeaconCompass::positionModeCameraCenterRadius)
        .Field("positionModeTrackAgentOffset", &BeaconCompass::positionModeTrackAgentOffset)
        .Field("renderer", &BeaconCompass::renderer)
        .Field("beaconVisibilityRadius", &BeaconCompass::beaconVisibilityRadius)
        .Field("beaconVisibilityGizmoColoring", &BeaconCompass::beaconVisibilityGizmoColoring)
        .Field("visible", &BeaconCompass::visible)
        .Property("nearest", &BeaconCompass::nearest);
}

void BeaconCompass::OnEnabled()
{
    // Hiding on disable leaves this flag alone, so enabling again restores what was shown.
    if (visible) {
        Show();
    }
}

void BeaconCompass::OnStart()
{
    if (renderer) {
        renderer->SetVisible(false);
    }
}

void BeaconCompass::OnUpdate()
{
    if (!beaconAgent) {
        beaconAgent = beaconSystem->GetBeaconAgent();
    }
    // Acts on changes only, since a call in every frame would restart the fade each time.
    if (const bool needed = AimAtBeacon(); needed != visible) {
        visible = needed;
        needed ? Show() : Hide();
    }
    Turn();
}

bool BeaconCompass::AimAtBeacon()
{
    if (!beaconAgent || beaconSystem->BeaconCount() == 0 || beaconSystem->BeaconGroupsActive().empty()) {
        return false;
    }
    Beacon& closest = *beaconSystem->GetNearestBeacon(beaconAgent->transform().Position());
    if (beaconSystem->BeaconVisibleCount() == 0) {
        nearest = &closest;
        return true;
    }
    // With neither a radius nor a collider nothing can count as in sight, so the way is always
    // shown.
    if (beaconVisibilityRadius <= 0.0F && beaconAgent->BeaconVisibilityCollider2D() == nullptr) {
        return true;
    }
    // The beacon aimed at may differ from the closest one, but the answer rests on the closest
    // alone.
    nearest = beaconSystem->GetNearestVisibleBeaconToGoal(closest);
    return !IsInSight(closest);
}

bool BeaconCompass::IsInSight(const Beacon& beacon) const
{
    const Vec3 position = beacon.transform().Position();
    // A collider decides by itself and the radius is then ignored. The radius test is strict: at a
    // radius of 5, a beacon exactly 5 away is out of sight.
    if (const Collider2D* zone = beaconAgent->BeaconVisibilityCollider2D()) {
        return zone->OverlapPoint(Vec2(position));
    }
    return glm::distance(beaconAgent->transform().Position(), position) < beaconVisibilityRadius;
}

void BeaconCompass::Turn()
{
    const Vec3 direction =
        nearest && beaconAgent ? nearest->transform().Position() - beaconAgent->transform().Position() : Vec3(0.0F);
    // A beacon straight above gives 90 degrees, so a picture that points up by itself, with an
    // offset of 90, stays unturned.
    const float angle = glm::degrees(std::atan2(direction.y, direction.x)) - rotationalOffset;
    // The share is per frame, not per second: at 0.3, a turn of 90 degrees has 63 left after one
    // frame and 44.1 after two.
    Pointer().SetRotation(glm::slerp(Pointer().Rotation(), FromEuler({0.0F, 0.0F, angle}), Clamp01(rotationalDamping)));
}

void BeaconCompass::OnLateUpdate()
{
    if (!visible || !beaconAgent || positionMode == PositionMode::Static) {
        return;
    }
    if (positionMode == PositionMode::TrackAgent) {
        Pointer().SetPosition(beaconAgent->transform().Position() + positionModeTrackAgentOffset);
    } else if (const std::optional<Vec3> place = PlaceInView()) {
        Pointer().SetPosition(
            SmoothDamp(Pointer().Position(), *place, velocity, positionModeCameraDuration, Time::Delta()));
    }
}

std::optional<Vec3> BeaconCompass::PlaceInView() const
{
    const Rect view = Camera::MainView();
    const Vec3 agent = beaconAgent->transform().Position();
    if (!nearest || !view.Contains(Vec2(agent))) {
        return std::nullopt;
    }
    const Vec2 direction = Normalized(Vec2(nearest->transform().Position() - agent));
    float distance = DistanceToEdge(view, Vec2(agent), direction);
    if (positionMode == PositionMode::CameraCenterRadius) {
        distance = std::min(distance, positionModeCameraCenterRadius);
    }
    // The border offset comes off in both camera modes. With the edge 8 away, a radius of 3 and an
    // offset of 0.1, the pointer settles 2.9 from the agent, at the agent's depth.
    return agent + Vec3(direction * (distance - positionModeCameraBorderOffset), 0.0F);
}

Transform& BeaconCompass::Pointer() const
{
    return renderer ? renderer->transform() : transform();
}

void BeaconCompass::Show()
{
    SetShown(true);
}

void BeaconCompass::Hide()
{
    SetShown(false);
}

void BeaconCompass::SetShown(bool shown)
{
    if (!renderer) {
        for (Renderer* part : GetComponentsInChildren<Renderer>()) {
            part->SetEnabled(shown);
        }
    } else if (shown || renderer->object().IsActiveInHierarchy()) {
        // Stops a fade that is still running, so that two do not pull the opacity in opposite
        // directions.
        renderer->StopAllRoutines();
        renderer->Start(renderer->AnimateVisible(shown));
    }
}

void BeaconCompass::DrawGizmo(Overlay& overlay) const
{
    if (beaconAgent) {
        beaconAgent->DrawZone(overlay, beaconVisibilityRadius, beaconVisibilityGizmoColoring);
    }
    if (positionMode == PositionMode::CameraCenterRadius) {
        overlay.WireSphere(beaconAgent ? beaconAgent->transform().Position() : Vec3(0.0F),
                           positionModeCameraCenterRadius, beaconVisibilityGizmoColoring);
    }
}

}  // namespace VEXO::AssistMode
