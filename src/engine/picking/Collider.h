// Shapes that points and rays can be tested against. Nothing here moves or bounces.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/math/Shapes.h"
#include "engine/objects/Component.h"

namespace engine {

/// A flat area of the world. While enabled it takes the pointer events that no canvas takes, provided that its object
/// or one above it handles them and its layer is not "Ignore Raycast". Subclasses that override the enable and disable
/// hooks call these.
class Collider2D : public Component {
public:
    static void Describe(TypeBuilder<Collider2D>& type);

    /// Tests the shape alone, enabled or not. The boundary belongs to it.
    virtual bool OverlapPoint(Vec2 worldPoint) const = 0;
    virtual Bounds WorldBounds() const = 0;

    /// Among overlapping colliders the highest is picked; then the lowest z, then the one deepest in the tree.
    int pickOrder = 0;

protected:
    void OnEnabled() override;
    void OnDisabled() override;
};

class BoxCollider2D final : public Collider2D {
public:
    static void Describe(TypeBuilder<BoxCollider2D>& type);

    bool OverlapPoint(Vec2 worldPoint) const override;
    Bounds WorldBounds() const override;

    Vec2 offset;
    Vec2 size{1.0F};
};

class CircleCollider2D final : public Collider2D {
public:
    static void Describe(TypeBuilder<CircleCollider2D>& type);

    bool OverlapPoint(Vec2 worldPoint) const override;
    Bounds WorldBounds() const override;

    Vec2 offset;
    float radius = 0.5F;
};

class PolygonCollider2D final : public Collider2D {
public:
    static void Describe(TypeBuilder<PolygonCollider2D>& type);

    bool OverlapPoint(Vec2 worldPoint) const override;
    Bounds WorldBounds() const override;

    std::vector<Vec2> points;
};

/// A solid box, tested by its world bounds. It takes no pointer events.
class BoxCollider final : public Component {
public:
    static void Describe(TypeBuilder<BoxCollider>& type);

    Bounds WorldBounds() const;

    Vec3 center;
    Vec3 size{1.0F};
    /// Whether overlaps with other boxes are reported, once a frame, to the `ITriggerHandler`s of both objects.
    bool isTrigger = false;

private:
    void OnEnabled() override;
    void OnDisabled() override;
};

class ITriggerHandler {
public:
    virtual ~ITriggerHandler() = default;
    virtual void OnTriggerEnter(BoxCollider& /*other*/) {}
    virtual void OnTriggerStay(BoxCollider& /*other*/) {}
    virtual void OnTriggerExit(BoxCollider& /*other*/) {}
};

/// Searches among the enabled colliders. The filter, when given, says which objects count.
namespace Picking {

using Filter = std::function<bool(const SceneObject&)>;

/// The frontmost flat collider that holds the point, or null.
Collider2D* At(Vec2 worldPoint, const Filter& filter = {});
/// The first box along a ray, or null. `direction` is a unit vector.
BoxCollider* Raycast(Vec3 origin, Vec3 direction, float maxDistance, const Filter& filter = {});

}  // namespace Picking
}  // namespace engine
