#pragma once

#include <cstdint>

#include "engine/math/Math.h"
#include "engine/objects/Component.h"

namespace engine {

/// Where a scene object is. Every object has exactly one; the tree itself belongs to `SceneObject`.
class Transform final : public Component {
public:
    static void Describe(TypeBuilder<Transform>& type);

    Vec3 LocalPosition() const { return localPosition; }
    void SetLocalPosition(Vec3 position);
    Quat LocalRotation() const { return localRotation; }
    void SetLocalRotation(Quat rotation);
    Vec3 LocalScale() const { return localScale; }
    void SetLocalScale(Vec3 scale);
    /// Degrees about x, y and z.
    Vec3 LocalAngles() const { return ToEuler(localRotation); }
    void SetLocalAngles(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }

    Vec3 Position() const { return Vec3(LocalToWorld()[3]); }
    /// Along an axis on which the parent is scaled to zero, the local position stays as it is.
    void SetPosition(Vec3 position);
    Quat Rotation() const;
    void SetRotation(Quat rotation);
    /// The product of the scales from the root down; exact only without rotations between them.
    Vec3 WorldScale() const;

    const Mat4& LocalToWorld() const;
    Vec3 ToWorld(Vec3 localPoint) const { return Vec3(LocalToWorld() * glm::vec4(localPoint, 1.0F)); }
    /// Gives 0 along an axis that is scaled to zero.
    Vec3 ToLocal(Vec3 worldPoint) const;
    /// Changes whenever the world placement may have, so that what was computed from it can be kept until then.
    std::uint32_t Revision() const;

private:
    friend class SceneObject;

    const Transform* ParentTransform() const;
    void Invalidate();

    Vec3 localPosition;
    Quat localRotation;
    Vec3 localScale{1.0F};
    mutable Mat4 localToWorld;
    mutable std::uint32_t revision = 0;
    mutable bool stale = true;
};

}  // namespace engine
