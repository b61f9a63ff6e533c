// The base of everything that gives a scene object a behaviour.
#pragma once

#include <string>

#include "engine/objects/SceneObject.h"
#include "engine/routines/Routine.h"

namespace engine {

/// The hooks run in the order in which they are declared. An exception in one is logged and ends only that call.
class Component : public Object {
public:
    static void Describe(TypeBuilder<Component>& type);

    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    /// Not yet usable in the constructor.
    SceneObject& object() const { return *owner; }
    Transform& transform() const { return owner->transform(); }

    bool IsEnabled() const { return enabledFlag; }
    void SetEnabled(bool value);
    /// Between `OnEnabled` and `OnDisabled`.
    bool IsActiveAndEnabled() const { return lifeCycle.running; }
    /// Whether `OnCreated` has been called.
    bool IsCreated() const { return lifeCycle.created; }

    /// Runs the routine to its first wait, then on from frame to frame until it ends or this component's object is
    /// deactivated or destroyed; disabling the component does not stop it. On an inactive object nothing starts, and a
    /// warning is logged.
    Task Start(const Routine& routine);
    void StopAllRoutines();

    template <class T>
    T* GetComponent() const
    {
        return owner->GetComponent<T>();
    }
    template <class T>
    T* GetComponentInChildren(Search search = Search::ActiveOnly) const
    {
        return owner->GetComponentInChildren<T>(search);
    }
    template <class T>
    T* GetComponentInParent(Search search = Search::ActiveOnly) const
    {
        return owner->GetComponentInParent<T>(search);
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(Search search = Search::ActiveOnly) const
    {
        return owner->GetComponentsInChildren<T>(search);
    }

protected:
    /// The authoring steps, which fill the links that content does not spell out. Every component of a scene, or of a
    /// new copy of a template, gets the first and then every one the second, active or not, before injection.
    virtual void OnLoaded() {}
    virtual void OnAllLoaded() {}

    /// Once, when the object is first active, even if this component is disabled. Injection has been done.
    virtual void OnCreated() {}
    virtual void OnEnabled() {}
    /// Once, before the first update, when everything loaded with this component has been created and enabled.
    virtual void OnStart() {}
    virtual void OnDisabled() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}
    /// Only after `OnCreated`. Handles to whatever is destroyed along with this component still work in here.
    virtual void OnDestroyed() {}

    /// Components that wake together are created in rising order of this, then in tree order. A class may set its
    /// default in its constructor; content may override it.
    int creationOrder = 0;

private:
    friend class LifeCycle;
    friend class SceneObject;

    /// Every frame, and after every frame's updates, routines and animations. The defaults take the component off
    /// the list, so those that do not override them cost nothing.
    virtual void OnUpdate() { lifeCycle.updates = false; }
    virtual void OnLateUpdate() { lifeCycle.lateUpdates = false; }

    struct LifeCycleFlags {
        bool created = false;
        bool running = false;
        bool started = false;
        bool destroying = false;
        bool updates = true;
        bool lateUpdates = true;
        bool inUpdateList = false;
        bool inLateUpdateList = false;
        bool hostsRoutines = false;
    };

    SceneObject* owner = nullptr;
    bool enabledFlag = true;
    LifeCycleFlags lifeCycle;
};

}  // namespace engine
