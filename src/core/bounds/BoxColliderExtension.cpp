/*
 * Sizes and centres a box collider so that its width and height take in the rendered bounds of one
 * or more objects. The other overloads lead to the last one, which merges the bounds and writes
 * `size` and `center` in the collider's own space.
 */
#include "core/bounds/BoxColliderExtension.h"

#include <span>

#include "engine/picking/Collider.h"

namespace VEXO::BoxColliderExtension {

void FitWithRenderer(BoxCollider* collider, float depth, const ObjectList& leftOut)
{
    // Tested here too, because the call below dereferences the collider to name its object.
    if (collider != nullptr) {
        FitWithRenderer(collider, depth, leftOut, {&collider->object()});
    }
}

void FitWithRenderer(BoxCollider* collider, SceneObject& root, float depth)
{
    FitWithRenderer(collider, depth, {}, {&root});
}

void FitWithRenderer(BoxCollider* collider, const ObjectList& objects, float depth, const ObjectList& leftOut)
{
    FitWithRenderer(collider, depth, leftOut, objects);
}

void FitWithRenderer(BoxCollider* collider, float depth, const ObjectList& leftOut, const ObjectList& objects)
{
    if (collider == nullptr) {
        return;
    }
    // Comes after the null test, so a null collider with an empty list returns quietly.
    if (objects.empty()) {
        throw ArgumentOutOfRangeError("A collider needs at least one object to fit around.");
    }
    Bounds bounds = GameObjectExtension::BoundsRender(*objects.front(), true, leftOut);
    for (const Handle<SceneObject>& object : std::span(objects).subspan(1)) {
        bounds.Encapsulate(GameObjectExtension::BoundsRender(*object, true, leftOut));
    }
    // World size over world scale: 6 units at a scale of 2 give 3. `depth` is not divided.
    collider->size = Vec3(Vec2(bounds.size) / Vec2(collider->transform().WorldScale()), depth);
    collider->center = collider->transform().ToLocal(bounds.center);
}

}  // namespace VEXO::BoxColliderExtension
