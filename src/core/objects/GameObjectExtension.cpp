/*
 * Gathers descendants, configs and world boxes from a scene object and the tree below it. A
 * measure starts with the object's own shape, or a sizeless point at its position, then hands that
 * one box by reference down the tree for each shape to widen. A zero size means that nothing has
 * been measured yet, and both halves of the work rely on this.
 */
#include "core/objects/GameObjectExtension.h"

#include "core/utilities/ListExtension.h"
#include "engine/graphics/Renderer.h"
#include "engine/picking/Collider.h"
#include "legacy/config/IConfig.h"

namespace VEXO::GameObjectExtension {
namespace {

template <class Shape>
Bounds OwnBounds(const SceneObject& object)
{
    const Shape* shape = object.GetComponent<Shape>();
    return shape != nullptr ? shape->WorldBounds() : Bounds{object.transform().Position(), {}};
}

// Leaves the box as it is when the object has no such shape.
template <class Shape>
void GrowOver(Bounds& bounds, const SceneObject& object)
{
    const Shape* shape = object.GetComponent<Shape>();
    if (shape == nullptr) {
        return;
    }
    // The first shape replaces a sizeless box instead of stretching it. An empty parent at 0 with
    // a child spanning 10 to 12 thus gives 10 to 12, not 0 to 12.
    if (bounds.size == Vec3()) {
        bounds = shape->WorldBounds();
    } else {
        bounds.Encapsulate(shape->WorldBounds());
    }
}

}  // namespace

std::vector<SceneObject*> GetChildsRecu(const SceneObject& object)
{
    auto objects = ListExtension::ToGameObject(GetComponentsRecu<Transform>(object));
    // The search begins at the object itself, so its own transform has to be taken out again.
    std::erase(objects, &object);
    return objects;
}

void ClearAllChild(const SceneObject* object)
{
    if (object == nullptr) {
        return;
    }
    for (SceneObject* child : object->Children()) {
        DestroyNow(child);
    }
}

std::vector<std::shared_ptr<IConfig>> GetConfigs(const SceneObject& object)
{
    return ListExtension::ConvertList(GetConfigurables(object), &IConfigurable::GetConfig);
}

std::shared_ptr<IConfig> GetConfig(const SceneObject& object)
{
    IConfigurable* first = GetConfigurable(object);
    // An object without a configurable component gives null, as does a component that returns no
    // config.
    return first != nullptr ? first->GetConfig() : nullptr;
}

std::vector<IConfigurable*> GetConfigurables(const SceneObject& object)
{
    return object.GetComponents<IConfigurable>();
}

IConfigurable* GetConfigurable(const SceneObject& object)
{
    return object.GetComponent<IConfigurable>();
}

Bounds BoundsRender(const SceneObject& object, bool recursive, const ObjectList& leftOut)
{
    Bounds bounds = OwnBounds<Renderer>(object);
    if (recursive) {
        // The walk begins at the object again. Its own box is added a second time, which changes
        // nothing. If the object is inactive, tagged or left out, the walk ends at once and only
        // its own box remains.
        BoundsRender_LL(bounds, object, true, leftOut);
    }
    return bounds;
}

void BoundsRender_LL(Bounds& bounds, const SceneObject& object, bool recursive, const ObjectList& leftOut)
{
    const bool isLeftOut = std::find(leftOut.begin(), leftOut.end(), &object) != leftOut.end();
    if (isLeftOut || object.tag == DoNotBoundsTag || !object.IsActiveInHierarchy()) {
        // Returning before the loop over the children is what drops the whole subtree, not just
        // this object.
        return;
    }
    GrowOver<Renderer>(bounds, object);
    if (recursive) {
        for (const SceneObject* child : object.Children()) {
            BoundsRender_LL(bounds, *child, true, leftOut);
        }
    }
}

Bounds BoundsCollider(const SceneObject& object, bool recursive)
{
    Bounds bounds = OwnBounds<BoxCollider>(object);
    if (recursive) {
        // The defaults apply here: the walk is recursive and no object is left out by list.
        // Without a collider on the object, the first renderer found replaces the starting point.
        BoundsRender_LL(bounds, object);
    }
    return bounds;
}

void BoundsCollider_LL(Bounds& bounds, const SceneObject& object, bool recursive)
{
    GrowOver<BoxCollider>(bounds, object);
    if (recursive) {
        for (const SceneObject* child : object.Children()) {
            BoundsCollider_LL(bounds, *child);
        }
    }
}

}  // namespace VEXO::GameObjectExtension
