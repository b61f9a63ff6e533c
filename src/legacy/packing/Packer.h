// Arranges objects inside a box so that they do not overlap, by treating each as a circle.
#pragma once

#include <map>
#include <vector>

#include "core/shapes/CirclePacker.h"
#include "engine/picking/Collider.h"

class IPacker {
public:
    using Objects = std::vector<engine::Handle<engine::SceneObject>>;
    /// Measured from the middle of the canvas.
    using StartPositions = std::map<engine::Handle<engine::SceneObject>, engine::Vec3>;

    virtual ~IPacker() = default;

    /// Objects without a start position are scattered at random. All end up under the parent of the first.
    virtual void Pack(const Objects& objects, const StartPositions& startPositions = {}) = 0;
};

class Packer : public IPacker {
public:
    /// Without a canvas, it packs into a unit square around the parent's origin.
    Packer() = default;
    explicit Packer(engine::BoxCollider& canvas) { SetCanevas(canvas); }

    void SetCanevas(engine::BoxCollider& canvas);
    void Pack(const Objects& objects, const StartPositions& startPositions = {}) override;
    /// With the start positions of the last `Pack`.
    void Pack_LL(const Objects& objects) const;

    /// The local z that every object gets.
    float m_ZPos = 0.0F;
    int m_IterationNbr = 300;
    bool m_FitScale = true;
    bool m_Recenter = true;
    /// A factor on every radius.
    float m_SclCol = 1.0F;
    /// Whether the fit may enlarge, and shrink.
    bool m_AllowFill = true;
    bool m_AllowReduce = true;

private:
    /// Gives the group that holds the objects until `EndPacking`.
    engine::SceneObject& InitPacking(const Objects& objects) const;
    void ComputeLocalPos(const Objects& objects) const;
    void Iterate(std::vector<VEXO::CirclePacker::Circle>& circles, int pass) const;
    void FitScale(engine::SceneObject& group) const;
    static void ReCenter(engine::SceneObject& group);
    void EndPacking(engine::SceneObject& group) const;
    engine::Vec2 CanvasSize() const;

    engine::Handle<engine::BoxCollider> m_Canevas;
    engine::Vec3 m_CSize{1.0F};
    StartPositions m_DPos;
};

/// Keeps a packer's settings in a scene.
class PackerMnh : public engine::Component, public IPacker {
public:
    static void Describe(engine::TypeBuilder<PackerMnh>& type);

    /// Throws `MissingReferenceError` without a canvas.
    void Pack(const Objects& objects, const StartPositions& startPositions = {}) override;

    engine::Handle<engine::BoxCollider> m_BxCld;
    bool m_AllowReduce = true;
    bool m_AllowFill = true;
    bool m_Recenter = true;
    bool m_FitScale = true;
    int m_IterationNbr = 10;
    float m_Zpos = 0.0F;
    float m_SclCol = 1.0F;

private:
    Packer m_Pck;
};
