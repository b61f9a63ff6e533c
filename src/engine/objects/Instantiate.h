// Copying templates and live objects.
#pragma once

#include <functional>

#include "engine/objects/Component.h"

namespace engine {

class Container;
class Scene;

/// A deep copy of a template or of a scene object, under the same name and with the same local placement. Fields are
/// copied and the links among the copied objects point into the copy; properties and subscriptions are not copied.
///
/// The copy goes under `parent`, or else among the roots of the container's scene, or else of the active scene. It is
/// injected from `container`, or else from the scene of a live original, or else from its own scene. When it is
/// active, it has been created and enabled by the time this returns. A null original throws `ArgumentError`.
SceneObject& Instantiate(const SceneObject* original, SceneObject* parent = nullptr, Container* container = nullptr);

/// The same for a template that brings services along: the copy goes among the roots of `scene`, and its installers
/// bind into the scene's container before it is injected, as those of a scene do while it loads, and it has been
/// started by the time this returns. `made` sees the copy before any of its installers or hooks, which may ask after
/// it.
SceneObject& InstantiateWithInstallers(const SceneObject& original, Scene& scene,
                                       const std::function<void(SceneObject&)>& made = {});

Component& InstantiateComponent(const Component* original, SceneObject* parent, Container* container);

/// Copies the component's whole object, and gives the component's twin.
template <std::derived_from<Component> T>
T& Instantiate(const Handle<T>& original, SceneObject* parent = nullptr, Container* container = nullptr)
{
    return static_cast<T&>(InstantiateComponent(original.get(), parent, container));
}

}  // namespace engine
