/*
 * Stores a placement relative to the parent and derives the world placement on demand. Setters
 * only mark the transform and its descendants stale; LocalToWorld rebuilds the matrix at the next
 * read, parents first. A fresh transform therefore has only fresh ancestors, and Invalidate relies
 * on this when it stops at one already stale.
 */
#include "engine/objects/Transform.h"

#include "engine/reflection/TypeBuilder.h"

namespace engine {

void Transform::Describe(TypeBuilder<Transform>& type)
{
    type.Base<Component>()
        .Field("position", &Transform::LocalPosition, &Transform::SetLocalPosition)
        .Field("scale", &Transform::LocalScale, &Transform::SetLocalScale)
        .Field("rotation", &Transform::LocalRotation, &Transform::SetLocalRotation)
        .Property("angles", &Transform::LocalAngles, &Transform::SetLocalAngles)
        .Property("worldPosition", &Transform::Position, &Transform::SetPosition);
}

void Transform::SetLocalPosition(Vec3 position)
{
    if (std::exchange(localPosition, position) != position) {
        Invalidate();
    }
}

void Transform::SetLocalRotation(Quat rotation)
{
    if (std::exchange(localRotation, rotation) != rotation) {
        Invalidate();
    }
}

void Transform::SetLocalScale(Vec3 scale)
{
    if (std::exchange(localScale, scale) != scale) {
        Invalidate();
    }
}

void Transform::SetPosition(Vec3 position)
{
    if (const Transform* parent = ParentTransform()) {
        // The mix picks, for each axis, the old local value where the parent's scale is zero.
        // Otherwise, under an unrotated parent at x = 10 with scale 2, world x = 16 becomes local
        // 3.
        position = glm::mix(parent->ToLocal(position), localPosition, glm::equal(parent->WorldScale(), Vec3(0.0F)));
    }
    SetLocalPosition(position);
}

Quat Transform::Rotation() const
{
    const Transform* parent = ParentTransform();
    return parent != nullptr ? parent->Rotation() * localRotation : localRotation;
}

void Transform::SetRotation(Quat rotation)
{
    const Transform* parent = ParentTransform();
    // Takes the parent's turn off first: for 90 degrees in the world under a parent turned 30
    // about the same axis, 60 are stored.
    SetLocalRotation(parent != nullptr ? glm::inverse(parent->Rotation()) * rotation : rotation);
}

Vec3 Transform::WorldScale() const
{
    const Transform* parent = ParentTransform();
    return parent != nullptr ? parent->WorldScale() * localScale : localScale;
}

const Mat4& Transform::LocalToWorld() const
{
    if (stale) {
        const glm::mat3 axes = glm::mat3_cast(localRotation);
        // The columns are the rotated axes times their scale, then the position, so a point is
        // scaled, rotated and moved, in that order.
        localToWorld = Mat4(glm::vec4(axes[0] * localScale.x, 0.0F), glm::vec4(axes[1] * localScale.y, 0.0F),
                            glm::vec4(axes[2] * localScale.z, 0.0F), glm::vec4(localPosition, 1.0F));
        if (const Transform* parent = ParentTransform()) {
            localToWorld = parent->LocalToWorld() * localToWorld;
        }
        stale = false;
        // Counts rebuilds, not changes: several setter calls between two reads raise it once.
        ++revision;
    }
    return localToWorld;
}

Vec3 Transform::ToLocal(Vec3 worldPoint) const
{
    const Transform* parent = ParentTransform();
    // Undoes the ancestors first, then the position, rotation and scale. Unrotated at 4 with scale
    // 2, the point 10 gives (10 - 4) / 2 = 3. The conjugate is the inverse only for a unit
    // quaternion.
    Vec3 point = glm::conjugate(localRotation) *
                 ((parent != nullptr ? parent->ToLocal(worldPoint) : worldPoint) - localPosition);
    for (int axis = 0; axis < Vec3::length(); ++axis) {
        point[axis] = localScale[axis] != 0.0F ? point[axis] / localScale[axis] : 0.0F;
    }
    return point;
}

std::uint32_t Transform::Revision() const
{
    // Without this a pending change would go unnoticed, since setters leave the count alone.
    LocalToWorld();
    return revision;
}

const Transform* Transform::ParentTransform() const
{
    return object().parent != nullptr ? object().parent->placement : nullptr;
}

void Transform::Invalidate()
{
    // Everything below a stale transform is stale already.
    if (!std::exchange(stale, true)) {
        for (const auto& child : object().children) {
            child->placement->Invalidate();
        }
    }
}

}  // namespace engine
