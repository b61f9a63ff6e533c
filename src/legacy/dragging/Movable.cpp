/*
 * Moves an object smoothly after a pointer or towards a set target. The pointer handlers and the
 * `SetTarget` family only choose a goal and never touch the transform; on update, `Glide` brings a
 * smoothed position nearer to that goal and `LandIfArrived` ends a flight. Starting a drag cancels
 * a flight and the other way round. The smoothed position is kept apart from the transform, so it
 * can travel while the object itself stands still.
 */
#include "legacy/dragging/Movable.h"

#include "engine/graphics/Camera.h"
#include "engine/graphics/Overlay.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/runtime/Time.h"

namespace VEXO::Interaction {
namespace {

constexpr float ArrivalDistance = 0.01F;
constexpr float GizmoRadius = 0.2F;

Vec3 PointerInWorld(const PointerEvent& event)
{
    const Camera* camera = Camera::Main();
    return camera != nullptr ? camera->ScreenToWorld(event.position) : event.worldPosition;
}

}  // namespace

void Movable::Describe(TypeBuilder<Movable>& type)
{
    type.Base<Component>()
        .Field("dragEnabled", &Movable::dragEnabled)
        .Field("dragSpeed", &Movable::dragSpeed)
        .Field("dragPivotRelative", &Movable::dragPivotRelative)
        .Field("dragStationary", &Movable::dragStationary)
        .Field("dragResetToOrigin", &Movable::dragResetToOrigin)
        .Field("dragResetToFirstOrigin", &Movable::dragResetToFirstOrigin)
        .Field("targettingSpeed", &Movable::targettingSpeed)
        .Field("targettingSpeedScale", &Movable::targettingSpeedScale)
        .Field("targettingEvents", &Movable::targettingEvents)
        .Field("moveAxisX", &Movable::moveAxisX)
        .Field("moveAxisY", &Movable::moveAxisY)
        .Field("moveAxisZ", &Movable::moveAxisZ)
        .Field("moveBoundsEnabled", &Movable::moveBoundsEnabled)
        .Field("moveBounds", &Movable::moveBounds)
        .Field("drawGizmos", &Movable::drawGizmos)
        .Field("gizmoColor", &Movable::gizmoColor)
        .Property("Moving", &Movable::Moving);
}

void Movable::OnBeginDrag(const PointerEvent& event)
{
    if (!dragEnabled) {
        return;
    }
    const Vec3 position = transform().Position();
    const Vec3 pointer = PointerInWorld(event);
    toTransform = dragPivotRelative ? position - pointer : Vec3();
    beginPosition = pointer + toTransform;
    targetPosition = virtualPosition = position;
    const bool isCaughtOnItsWayBack = dragResetToOrigin && targetting;
    const bool keepsFirstOrigin = dragResetToFirstOrigin && !firstMove;
    // A grab in mid-flight must not turn a passing position into the origin: with an origin of x =
    // 0 and a grab at x = 4 on the way back, the next release still leads to 0.
    if (!isCaughtOnItsWayBack && !keepsFirstOrigin) {
        SetOrigin(position, true);
    }
    dragging = true;
    targetting = resetting = targettingEvents = firstMove = false;
    MoveBegin.Raise(*this, beginPosition);
}

void Movable::OnDrag(const PointerEvent& event)
{
    if (dragEnabled) {
        targetPosition = PointerInWorld(event) + toTransform;
    }
}

void Movable::OnEndDrag(const PointerEvent&)
{
    // Cleared ahead of the check, so that a drag also ends if `dragEnabled` was switched off in
    // the middle of it.
    dragging = false;
    if (!dragEnabled) {
        return;
    }
    if (dragResetToOrigin) {
        // This flight is silent because `MoveEnd` is raised below at once, with the origin as its
        // position; landing would otherwise raise it a second time.
        ResetToOrigin(false);
    } else {
        targetPosition = transform().Position();
    }
    DragEnd.Raise(*this, targetPosition);
    MoveEnd.Raise(*this, targetPosition);
}

void Movable::SetTarget(Vec3 position, bool events, float speedScale)
{
    targetPosition = position;
    // Starts from where the object really is, which can differ from the smoothed position after a
    // stationary drag.
    virtualPosition = transform().Position();
    targettingEvents = events;
    targettingSpeedScale = speedScale;
    targettingLocal = dragging = resetting = false;
    targetting = true;
}

void Movable::SetTargetLocal(Vec3 localPosition, bool events, float speedScale)
{
    const SceneObject* parent = object().Parent();
    SetTarget(parent != nullptr ? parent->transform().ToWorld(localPosition) : localPosition, events, speedScale);
    // Has to come after `SetTarget`, which clears this flag. The same goes for `resetting` in
    // `ResetToOrigin`.
    targettingLocal = true;
}

void Movable::ResetToOrigin(bool events, float speedScale)
{
    SetTarget(originPosition, events, speedScale);
    resetting = true;
}

void Movable::SetOrigin(Vec3 position, bool first)
{
    const SceneObject* parent = object().Parent();
    originPosition = position;
    parentOriginPosition = parent != nullptr ? parent->transform().Position() : Vec3();
    if (first) {
        firstMove = false;
    }
}

void Movable::OnUpdate()
{
    if (const SceneObject* parent = object().Parent(); resetting && !dragging && parent != nullptr) {
        // Adds only the parent's shift, not its rotation: an origin of 5 recorded with the parent
        // at 2 becomes a target of 6 once the parent is at 3.
        targetPosition = originPosition + parent->transform().Position() - parentOriginPosition;
    }
    if (Moving()) {
        Glide();
    }
    if (targetting) {
        LandIfArrived();
    }
}

void Movable::Glide()
{
    if (moveBoundsEnabled) {
        targetPosition = OnFreeAxes(moveBounds.ClosestPoint(targetPosition));
    }
    const float speed = dragging ? dragSpeed : targettingSpeed * targettingSpeedScale;
    // The share of the remaining way to cover in this frame. A speed of 15 and a frame of 0.02 s
    // give 0.3, eased to 0.09 * 2.4 = 0.216. It stops at 1, so a long frame reaches the target
    // without overshooting.
    const float share = SmoothStep(0.0F, 1.0F, speed * Time::Delta());
    virtualPosition = OnFreeAxes(Lerp(virtualPosition, targetPosition, share));
    if (!dragStationary || !(dragging || resetting)) {
        transform().SetPosition(virtualPosition);
    }
    if (!targetting || targettingEvents) {
        Move.Raise(*this, transform().Position());
    }
}

void Movable::LandIfArrived()
{
    // A locked axis takes the smoothed value and so adds nothing to the distance. Otherwise a
    // target that differs on that axis would never count as reached.
    targetPosition = OnFreeAxes(targetPosition);
    if (glm::distance(virtualPosition, targetPosition) > ArrivalDistance) {
        return;
    }
    // The flags are cleared before `MoveEnd` is raised, so that a handler can start the next
    // flight without having it cancelled here.
    targetting = targettingLocal = resetting = dragging = false;
    targettingSpeedScale = 1.0F;
    if (!dragStationary) {
        transform().SetPosition(targetPosition);
    }
    if (targettingEvents) {
        MoveEnd.Raise(*this, targetPosition);
    }
}

void Movable::DrawGizmos(Overlay& overlay) const
{
    if (drawGizmos) {
        overlay.Sphere(originPosition, GizmoRadius, {0.0F, 1.0F, 0.0F});
        overlay.Sphere(virtualPosition, GizmoRadius, {1.0F, 1.0F, 0.0F});
        overlay.Sphere(targetPosition, GizmoRadius, {1.0F, 0.0F, 0.0F});
    }
}

Vec3 Movable::OnFreeAxes(Vec3 position) const
{
    return glm::mix(virtualPosition, position, glm::bvec3(moveAxisX, moveAxisY, moveAxisZ));
}

}  // namespace VEXO::Interaction
