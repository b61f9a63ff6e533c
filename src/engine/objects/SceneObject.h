// A node of a scene's tree. It holds components and children, and does nothing by itself.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/objects/Object.h"

namespace engine {

class Component;
class Scene;
class Transform;
class Type;
template <class T>
class TypeBuilder;

enum class Search { ActiveOnly, IncludeInactive };
/// Which placement an object keeps when it gets another parent.
enum class Keep { World, Local };

/// The pointers that searches give stay valid until the end of the frame; put them in handles to keep them longer.
class SceneObject final : public Object {
public:
    static void Describe(TypeBuilder<SceneObject>& type);

    /// A new, active, empty object under `parent`, or else among the roots of the active scene.
    static SceneObject& Create(std::string name, SceneObject* parent = nullptr);

    SceneObject(const SceneObject&) = delete;
    ~SceneObject() override;

    Transform& transform() const { return *placement; }
    /// Null for the objects of a template, which never wake.
    Scene* GetScene() const { return scene; }
    /// The scene's name and the names from the root down to this object, joined by "/".
    std::string Path() const;

    bool IsActiveSelf() const { return activeSelf; }
    bool IsActiveInHierarchy() const { return activeInHierarchy; }
    void SetActive(bool active);

    /// Null for a root object.
    SceneObject* Parent() const;
    /// Null makes it a root of its scene. It becomes the last child, and moves into the parent's scene.
    void SetParent(SceneObject* newParent, Keep keep = Keep::World);
    /// Whether `ancestor` is this object or one above it.
    bool IsWithin(const SceneObject& ancestor) const;
    /// A snapshot, so that the caller may change the tree while walking it.
    std::vector<SceneObject*> Children() const;
    int ChildCount() const { return static_cast<int>(children.size()); }
    SceneObject& Child(int index) const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    /// Follows names joined by "/" down from here, inactive objects included; ".." goes up.
    SceneObject* Find(std::string_view path) const;

    /// The new component is injected and, on an active object, created and enabled before this returns.
    template <class T>
    T& AddComponent()
    {
        auto component = std::make_unique<T>();
        T& added = *component;
        AddComponent(std::move(component));
        return added;
    }
    Component& AddComponent(std::unique_ptr<Component> component);
    /// The transform comes first.
    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    /// `T` is a component class or an interface.
    template <class T>
    T* GetComponent() const
    {
        return First<T>(Reach::Self, Search::IncludeInactive);
    }
    template <class T>
    std::vector<T*> GetComponents() const
    {
        return All<T>(Reach::Self, Search::IncludeInactive);
    }
    /// These search this object itself, active or not, and then its descendants in tree order, or its ancestors.
    template <class T>
    T* GetComponentInChildren(Search search = Search::ActiveOnly) const
    {
        return First<T>(Reach::Down, search);
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(Search search = Search::ActiveOnly) const
    {
        return All<T>(Reach::Down, search);
    }
    template <class T>
    T* GetComponentInParent(Search search = Search::ActiveOnly) const
    {
        return First<T>(Reach::Up, search);
    }
    template <class T>
    std::vector<T*> GetComponentsInParent(Search search = Search::ActiveOnly) const
    {
        return All<T>(Reach::Up, search);
    }

    std::string name;
    std::string tag;
    /// The name of a picking layer, such as "Ignore Raycast".
    std::string layer = "Default";

private:
    friend class LifeCycle;
    friend class Scene;
    friend class Transform;
    friend class TreeBuilder;

    enum class Reach { Self, Down, Up };
    using Cast = void* (*)(Component&);

    explicit SceneObject(std::string name);

    template <class T>
    static void* CastTo(Component& component)
    {
        return dynamic_cast<T*>(&component);
    }
    template <class T>
    T* First(Reach reach, Search search) const
    {
        return static_cast<T*>(Collect(&CastTo<T>, reach, search, nullptr));
    }
    template <class T>
    std::vector<T*> All(Reach reach, Search search) const
    {
        std::vector<void*> found;
        Collect(&CastTo<T>, reach, search, &found);
        std::vector<T*> typed;
        for (void* component : found) {
            typed.push_back(static_cast<T*>(component));
        }
        return typed;
    }
    /// Appends every match to `all`, or without it gives the first.
    void* Collect(Cast cast, Reach reach, Search search, std::vector<void*>* all) const;

    Component& Attach(std::unique_ptr<Component> component);
    SceneObject& Attach(std::unique_ptr<SceneObject> child);
    std::unique_ptr<SceneObject> Detach();
    void SetScene(Scene* newScene);

    Scene* scene = nullptr;
    SceneObject* parent = nullptr;
    Transform* placement = nullptr;
    std::vector<std::unique_ptr<Component>> components;
    std::vector<std::unique_ptr<SceneObject>> children;
    bool activeSelf = true;
    bool activeInHierarchy = false;
    /// Set while a tree is being put together, to keep it from waking early.
    bool asleep = false;
    bool destroying = false;
};

/// Destroys a scene object with all below it, or one component, at the end of the frame. Null is harmless, and so is
/// destroying twice.
void Destroy(Object* target);
/// The same at once: the hooks run and handles read null before this returns. The memory lasts until the frame ends.
void DestroyNow(Object* target);

}  // namespace engine
