/*
 * Tests shapes against world points and computes their bounds in the world. Flat shapes bring the
 * point into their own space and compare there, so the transform's rotation and scale need no
 * handling in each shape. The enable and disable hooks enter a collider in the Colliders service
 * and take it out, and picking looks only there.
 */
#include "engine/picking/Collider.h"

#include "engine/objects/Transform.h"
#include "engine/picking/Colliders.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/runtime/Runtime.h"

namespace engine {
namespace {

// Gives the upright box around a transformed one by adding the absolute extents of its three axes.
// A 2 by 1 box turned 90 degrees has the axes (0, 2) and (-1, 0), which add up to 1 by 2.
Bounds WorldBoundsOf(const Transform& transform, const Bounds& local)
{
    const Mat4& matrix = transform.LocalToWorld();
    Vec3 size;
    for (int axis = 0; axis < 3; ++axis) {
        size += glm::abs(Vec3(matrix[axis]) * local.size[axis]);
    }
    return {transform.ToWorld(local.center), size};
}

/// Nothing when the object is scaled flat, and so has no area.
std::optional<Vec2> ToLocal(const Transform& transform, Vec2 worldPoint)
{
    const Vec3 scale = transform.WorldScale();
    // Transform::ToLocal gives 0 along a flat axis, which would count far points as hits. The z
    // scale does not matter to a flat shape.
    if (scale.x == 0.0F || scale.y == 0.0F) {
        return std::nullopt;
    }
    return transform.ToLocal(Vec3(worldPoint, transform.Position().z));
}

}  // namespace

void Collider2D::Describe(TypeBuilder<Collider2D>& type)
{
    type.Base<Component>().Field("pickOrder", &Collider2D::pickOrder);
}

void Collider2D::OnEnabled()
{
    GetService<Colliders>().flat.emplace(this);
}

void Collider2D::OnDisabled()
{
    GetService<Colliders>().flat.erase(this);
}

void BoxCollider2D::Describe(TypeBuilder<BoxCollider2D>& type)
{
    type.Base<Collider2D>().Field("offset", &BoxCollider2D::offset).Field("size", &BoxCollider2D::size);
}

bool BoxCollider2D::OverlapPoint(Vec2 worldPoint) const
{
    const auto point = ToLocal(transform(), worldPoint);
    // The offset is the centre, so half the size counts on each side: size 1 at offset 0 covers
    // -0.5 to 0.5, both included.
    return point && glm::all(glm::lessThanEqual(glm::abs(*point - offset), size * 0.5F));
}

Bounds BoxCollider2D::WorldBounds() const
{
    return WorldBoundsOf(transform(), {Vec3(offset, 0.0F), Vec3(size, 0.0F)});
}

void CircleCollider2D::Describe(TypeBuilder<CircleCollider2D>& type)
{
    type.Base<Collider2D>().Field("offset", &CircleCollider2D::offset).Field("radius", &CircleCollider2D::radius);
}

bool CircleCollider2D::OverlapPoint(Vec2 worldPoint) const
{
    const auto point = ToLocal(transform(), worldPoint);
    // The distance is measured in local space, so an unevenly scaled object has an ellipse for its
    // area.
    return point && glm::distance(*point, offset) <= radius;
}

Bounds CircleCollider2D::WorldBounds() const
{
    // Encloses the square around the circle, so on a rotated object the bounds can be wider than
    // the circle.
    return WorldBoundsOf(transform(), {Vec3(offset, 0.0F), Vec3(Vec2(2.0F * radius), 0.0F)});
}

void PolygonCollider2D::Describe(TypeBuilder<PolygonCollider2D>& type)
{
    type.Base<Collider2D>().Field("points", &PolygonCollider2D::points);
}

bool PolygonCollider2D::OverlapPoint(Vec2 worldPoint) const
{
    const auto point = ToLocal(transform(), worldPoint);
    if (!point) {
        return false;
    }
    // Counts the edges that a ray from the point towards +x crosses; an odd number means inside.
    // Without points the loop does not run and the answer is false.
    bool inside = false;
    for (std::size_t index = 0; index < points.size(); ++index) {
        const Vec2 from = points[index] - *point;
        const Vec2 to = points[(index + 1) % points.size()] - *point;
        const float side = from.x * to.y - from.y * to.x;
        // The point is the origin here. A zero cross product puts it on the edge's line, and a dot
        // product not above zero puts it between the ends: (-1, 0) and (2, 0) give -2, a hit.
        if (side == 0.0F && glm::dot(from, to) <= 0.0F) {
            return true;
        }
        // An end at height 0 counts as below, so a corner shared by two edges is not counted
        // twice. The sign test keeps crossings to the right: (1, -1) to (1, 1) has side 2 and
        // counts, while the same edge at x = -1 has side -2 and does not.
        if ((from.y > 0.0F) != (to.y > 0.0F) && (side > 0.0F) == (to.y > from.y)) {
            inside = !inside;
        }
    }
    return inside;
}

Bounds PolygonCollider2D::WorldBounds() const
{
    // Starts from the first point, so that the object's origin is not drawn into the bounds.
    // Without points they are the object's position, with no size.
    Bounds bounds{transform().ToWorld(points.empty() ? Vec3() : Vec3(points.front(), 0.0F)), {}};
    for (const Vec2& point : points) {
        bounds.Encapsulate(transform().ToWorld(Vec3(point, 0.0F)));
    }
    return bounds;
}

void BoxCollider::Describe(TypeBuilder<BoxCollider>& type)
{
    type.Base<Component>()
        .Field("center", &BoxCollider::center)
        .Field("size", &BoxCollider::size)
        .Field("isTrigger", &BoxCollider::isTrigger);
}

Bounds BoxCollider::WorldBounds() const
{
    return WorldBoundsOf(transform(), {center, size});
}

void BoxCollider::OnEnabled()
{
    GetService<Colliders>().boxes.emplace(this);
}

void BoxCollider::OnDisabled()
{
    GetService<Colliders>().boxes.erase(this);
}

}  // namespace engine
