/*
 * Moves the root after the finger during a drag, and brings it back into its bounds step by step
 * afterwards. Touch down notes the start position and the offset to the finger, on which
 * `FollowFinger` relies. `ManualUpdate` refreshes the bounds from the box, if there is one, before
 * it follows or pulls back.
 */
#include "legacy/dragging/Dragable.h"

#include <cmath>

#include "engine/input/EventSystem.h"
#include "engine/picking/Collider.h"
#include "engine/reflection/TypeBuilder.h"

using namespace engine;

namespace {

/// A root that was dragged up to a bound may come back from its parent's space a hair beyond it.
constexpr float RoundingSlack = 0.0001F;

}  // namespace

void Dragable::Describe(TypeBuilder<Dragable>& type)
{
    type.Base<Touchable>()
        .Field("m_DragAxis", &Dragable::m_DragAxis)
        .Field("m_Z", &Dragable::m_Z)
        .Field("m_DgblInterpolation", &Dragable::m_DgblInterpolation)
        .Field("m_Grid", &Dragable::m_Grid)
        .Field("m_GridDecal", &Dragable::m_GridDecal)
        .Field("m_Born", &Dragable::m_Born)
        .Field("m_BornIsLocal", &Dragable::m_BornIsLocal)
        .Field("m_BornMin", &Dragable::m_BornMin)
        .Field("m_BornMax", &Dragable::m_BornMax)
        .Field("m_BornBox", &Dragable::m_BornBox)
        .Field("m_DecalPos", &Dragable::m_DecalPos);
}

// The result is signed and points to the middle: 12 in the range 0 to 10 gives 5 - 12 = -7. Both
// ends count as inside.
float Dragable::BornValue(float value, float min, float max)
{
    return value > max || value < min ? (min + max) / 2.0F - value : 0.0F;
}

void Dragable::OnTouchDown()
{
    Touchable::OnTouchDown();
    m_StartPos = GetTransform().Position();
    // Keeps the root from jumping to the finger: with the root at 3 and the finger at 5 this is
    // -2, so a finger at 8 asks for 6.
    m_Dst = m_StartPos - FingerInWorld();
}

void Dragable::OnTouchUp()
{
    GetTransform().SetPosition({Vec2(GetTransform().Position()), m_StartPos.z});
    Touchable::OnTouchUp();
}

void Dragable::ManualUpdate()
{
    Touchable::ManualUpdate();
    if (m_BornBox) {
        const Bounds box = m_BornBox->WorldBounds();
        // The box is measured in world space, so the bounds must not be read as local. Only x and
        // y are switched on; z stays as it was set.
        m_BornIsLocal = false;
        m_Born.x = m_Born.y = 1.0F;
        m_BornMin = box.Min();
        m_BornMax = box.Max();
    }
    if (m_Draged) {
        FollowFinger();
    } else if (!m_IsHold && m_Born != Vec3()) {
        PullBack();
    }
}

Vec3 Dragable::BornPos(Vec3 position) const
{
    if (m_Born == Vec3()) {
        return position;
    }
    // Without a parent, local and world positions are the same, and no conversion is needed.
    const SceneObject* space = m_BornIsLocal ? GetRoot().Parent() : nullptr;
    if (space != nullptr) {
        position = space->transform().ToLocal(position);
    }
    position = glm::mix(position, glm::min(glm::max(position, m_BornMin), m_BornMax), glm::notEqual(m_Born, Vec3()));
    return space != nullptr ? space->transform().ToWorld(position) : position;
}

Vec3 Dragable::GetPosGrided(Vec3 position) const
{
    for (int axis = 0; axis < Vec3::length(); ++axis) {
        if (m_Grid[axis] != 0.0F) {
            position[axis] = Grid_LL(position[axis], m_Grid[axis], m_GridDecal[axis]);
        }
    }
    return position;
}

float Dragable::Grid_LL(float position, float grid, float decal) const
{
    // With a grid of 1 and an offset of 0.5, 2.1 goes to 3 + 0.5 = 3.5. The grid must not be 0,
    // which `GetPosGrided` sees to.
    return std::ceil(position / grid) * grid + decal;
}

Vec3 Dragable::FingerInWorld() const
{
    return {ScreenToView(GetMyTouchPosition()), GetTransform().Position().z};
}

void Dragable::FollowFinger()
{
    Transform& root = GetTransform();
    const Vec3 before = root.Position();
    const Vec2 next = Lerp(before, FingerInWorld() + m_Dst, m_DgblInterpolation);
    // Axes that are not chosen are held at the start position, not at the current one.
    const Vec3 wanted = glm::mix(m_StartPos, Vec3(next, m_Z), glm::notEqual(m_DragAxis, Vec3()));
    // Bounding comes after snapping, so a grid line beyond a bound gives way to the bound.
    root.SetPosition(BornPos(GetPosGrided(wanted)) + m_DecalPos);
    if (!Approximately(root.Position(), before)) {
        m_OnNewPos.Raise(*this);
    }
}

void Dragable::PullBack()
{
    Transform& root = GetTransform();
    const auto correctionAt = [this](Vec3 position) {
        Vec3 correction;
        for (int axis = 0; axis < Vec3::length(); ++axis) {
            if (m_Born[axis] != 0.0F) {
                correction[axis] =
                    BornValue(position[axis], m_BornMin[axis] - RoundingSlack, m_BornMax[axis] + RoundingSlack);
            }
        }
        return correction;
    };
    const Vec3 position = m_BornIsLocal ? root.LocalPosition() : root.Position();
    const Vec3 correction = correctionAt(position);
    if (correction == Vec3()) {
        return;
    }
    // One unit per frame at most, over all axes together: from 12, with a bound at 10, the root
    // goes to 11 and then 10.
    const Vec3 stepped = position + Normalized(correction);
    // A step that would clear a narrow range stops in its middle.
    const auto overshoots = glm::lessThan(correctionAt(stepped) * correction, Vec3());
    // In a range from 0 to 0.2, a root at 0.5 would step to -0.5, where the correction changes its
    // sign; it goes to 0.5 - 0.4 = 0.1 instead.
    const Vec3 next = glm::mix(stepped, position + correction, overshoots);
    if (m_BornIsLocal) {
        root.SetLocalPosition(next);
    } else {
        root.SetPosition(next);
    }
}
