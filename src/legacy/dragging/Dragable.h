#pragma once

#include "legacy/touch/Touchable.h"

namespace engine {
class BoxCollider;
}

/// A touchable whose root follows the finger, and steps back into its bounds when it is left outside them.
/// In the vectors that choose axes, any value but 0 chooses one.
class Dragable : public Touchable {
public:
    static void Describe(engine::TypeBuilder<Dragable>& type);

    /// How far a value outside the range is from its middle; 0 inside it.
    static float BornValue(float value, float min, float max);

    void OnTouchDown() override;
    void OnTouchUp() override;
    void ManualUpdate() override;

    /// These two take and give world positions.
    virtual engine::Vec3 BornPos(engine::Vec3 position) const;
    virtual engine::Vec3 GetPosGrided(engine::Vec3 position) const;
    /// Snaps upwards, not to the nearest line.
    virtual float Grid_LL(float position, float grid, float decal) const;
    void SetStartPos(engine::Vec3 position) { m_StartPos = position; }

    /// The axes that follow the finger; for z, that go to `m_Z` during the drag.
    engine::Vec3 m_DragAxis{1.0F};
    float m_Z = 0.0F;
    /// The share of the way to the finger that one frame covers.
    float m_DgblInterpolation = 1.0F;
    /// The step and the offset of the grid. An axis with a step of 0 does not snap.
    engine::Vec3 m_Grid;
    engine::Vec3 m_GridDecal;
    /// The axes that are bounded.
    engine::Vec3 m_Born;
    bool m_BornIsLocal = true;
    engine::Vec3 m_BornMin;
    engine::Vec3 m_BornMax;
    /// When set, its world box overwrites the bounds in every frame.
    engine::Handle<engine::BoxCollider> m_BornBox;
    /// Added after snapping and bounding.
    engine::Vec3 m_DecalPos;
    engine::Event<Touchable&> m_OnNewPos;

protected:
    /// From the finger to the root, and the root's position, both as they were at touch down.
    engine::Vec3 m_Dst;
    engine::Vec3 m_StartPos;

private:
    /// At the root's depth.
    engine::Vec3 FingerInWorld() const;
    void FollowFinger();
    void PullBack();
};
