#pragma once

#include "core/Engine.h"
#include "engine/input/PointerEvents.h"

namespace engine {
class Overlay;
}

namespace VEXO::Interaction {

/// Glides after the pointer that drags it, or towards a target. Positions are in the world.
class Movable : public Component, public IDragHandler {
public:
    static void Describe(TypeBuilder<Movable>& type);

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

    /// These start a flight, which raises `Move` and `MoveEnd` only with `events`.
    void SetTarget(Vec3 position, bool events = true, float speedScale = 1.0F);
    /// The point is taken from the parent's space once, now.
    void SetTargetLocal(Vec3 localPosition, bool events = true, float speedScale = 1.0F);
    /// This flight follows a parent that moves.
    void ResetToOrigin(bool events = true, float speedScale = 1.0F);

    /// With `first`, it also counts as the origin of the first drag.
    void SetOrigin(Vec3 position, bool first);
    Vec3 GetOrigin() const { return originPosition; }
    bool Moving() const { return dragging || targetting; }
    /// Whether the flight under way was aimed with `SetTargetLocal`.
    bool IsTargettingLocal() const { return targettingLocal; }
    /// Where the pointer took hold of it, moved onto its pivot when the drag keeps their offset.
    Vec3 BeginPosition() const { return beginPosition; }

    /// A `MovableGizmos` calls this.
    void DrawGizmos(Overlay& overlay) const;

    Event<Movable&, Vec3> MoveBegin;
    Event<Movable&, Vec3> Move;
    Event<Movable&, Vec3> DragEnd;
    Event<Movable&, Vec3> MoveEnd;

    bool dragEnabled = true;
    float dragSpeed = 15.0F;
    /// Keeps the offset between the pointer and the pivot.
    bool dragPivotRelative = true;
    /// The object stays where it is during a drag and on the way back.
    bool dragStationary = false;
    bool dragResetToOrigin = false;
    bool dragResetToFirstOrigin = false;
    float targettingSpeed = 15.0F;
    bool moveAxisX = true;
    bool moveAxisY = true;
    bool moveAxisZ = false;
    bool moveBoundsEnabled = false;
    Bounds moveBounds;
    /// Lets a `MovableGizmos` mark the origin, the smoothed position and the target, in colours of their own.
    bool drawGizmos = false;
    Color gizmoColor{0.0F, 0.0F, 1.0F};

private:
    void OnUpdate() override;

    void Glide();
    void LandIfArrived();
    /// Takes the axes on which it moves from the first, and the others from the smoothed position.
    Vec3 OnFreeAxes(Vec3 position) const;

    float targettingSpeedScale = 1.0F;
    bool targettingEvents = true;
    bool dragging = false;
    bool targetting = false;
    bool targettingLocal = false;
    bool resetting = false;
    bool firstMove = true;
    Vec3 parentOriginPosition;
    Vec3 originPosition;
    Vec3 beginPosition;
    Vec3 targetPosition;
    Vec3 virtualPosition;
    /// From the pointer to the pivot.
    Vec3 toTransform;
};

}  // namespace VEXO::Interaction
