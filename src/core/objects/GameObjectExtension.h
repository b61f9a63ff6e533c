// Searches, measures and clean-ups over a scene object and what is below it.
#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/Engine.h"

class IConfig;
class IConfigurable;

namespace VEXO::GameObjectExtension {

/// Leaves an object, with all below it, out of render bounds.
inline constexpr std::string_view DoNotBoundsTag = "DoNotBounds";

using ObjectList = std::vector<Handle<SceneObject>>;

inline std::vector<SceneObject*> GetChilds(const SceneObject& object)
{
    return object.Children();
}
/// Every descendant in tree order, active or not.
std::vector<SceneObject*> GetChildsRecu(const SceneObject& object);
/// Destroys the children at once. Null is harmless.
void ClearAllChild(const SceneObject* object);

std::vector<std::shared_ptr<IConfig>> GetConfigs(const SceneObject& object);
std::shared_ptr<IConfig> GetConfig(const SceneObject& object);
std::vector<IConfigurable*> GetConfigurables(const SceneObject& object);
IConfigurable* GetConfigurable(const SceneObject& object);

/// The world box of the object's renderer, grown over those below it. Without any, a point at the object's position.
Bounds BoundsRender(const SceneObject& object, bool recursive = true, const ObjectList& leftOut = {});
/// Grows `bounds`, or replaces them while they have no size. Skips inactive, tagged and left-out subtrees.
void BoundsRender_LL(Bounds& bounds, const SceneObject& object, bool recursive = true, const ObjectList& leftOut = {});
/// The world box of the object's box collider, grown over the renderers (not the colliders) on and below it.
Bounds BoundsCollider(const SceneObject& object, bool recursive = true);
/// Like `BoundsRender_LL` over box colliders, skipping nothing.
void BoundsCollider_LL(Bounds& bounds, const SceneObject& object, bool recursive = true);

template <class T>
bool IsTypeOf(const SceneObject& object)
{
    return object.GetComponent<T>() != nullptr;
}

/// The object's own, or else the first among its active descendants.
template <class T>
T* GetComponentRecu(const SceneObject& object)
{
    return object.GetComponentInChildren<T>();
}

template <class T>
bool IsTypeOfRecu(const SceneObject& object)
{
    return GetComponentRecu<T>(object) != nullptr;
}

/// Unlike `GetComponentRecu`, this also looks at inactive descendants.
template <class T>
std::vector<T*> GetComponentsRecu(const SceneObject& object)
{
    return object.GetComponentsInChildren<T>(Search::IncludeInactive);
}

template <class T>
void GetComponentsRecu_LL(const SceneObject& object, std::vector<T*>& found)
{
    const auto more = GetComponentsRecu<T>(object);
    found.insert(found.end(), more.begin(), more.end());
}

/// When recursive, the object's own components are visited twice: by themselves, then with the active descendants'.
template <class T, class Action>
void ApplyAll(const SceneObject& object, Action action, bool recursive)
{
    auto found = object.GetComponents<T>();
    if (recursive) {
        const auto more = object.GetComponentsInChildren<T>();
        found.insert(found.end(), more.begin(), more.end());
    }
    for (T* component : found) {
        action(*component);
    }
}

/// Destroys the components at once. The layers spare only what a search that is not recursive finds.
template <class T>
void DestroyAll(const SceneObject& object, bool recursive, const std::vector<std::string>& avoidLayers = {})
{
    if (!recursive && std::ranges::find(avoidLayers, object.layer) != avoidLayers.end()) {
        return;
    }
    for (T* component : recursive ? object.GetComponentsInChildren<T>() : object.GetComponents<T>()) {
        DestroyNow(dynamic_cast<Object*>(component));
    }
}

/// Throws unless `T` is an abstract class that is no `Object`.
template <class T>
void RequireInterface()
{
    if (!std::is_abstract_v<T> || std::is_base_of_v<Object, T>) {
        throw Error("Specified type is not an interface!");
    }
}

template <class T>
std::vector<T*> GetInterfaces(const SceneObject& object)
{
    RequireInterface<T>();
    return object.GetComponents<T>();
}

template <class T>
T* GetInterface(const SceneObject& object)
{
    RequireInterface<T>();
    return object.GetComponent<T>();
}

template <class T>
std::vector<T*> GetInterfacesInChildren(const SceneObject& object)
{
    RequireInterface<T>();
    return object.GetComponentsInChildren<T>();
}

template <class T>
T* GetInterfaceInChildren(const SceneObject& object)
{
    RequireInterface<T>();
    return object.GetComponentInChildren<T>();
}

}  // namespace VEXO::GameObjectExtension
