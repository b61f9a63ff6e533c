// Calls the components' hooks as objects wake, update, sleep and die.
#pragma once

#include <memory>
#include <vector>

#include "engine/objects/Component.h"

namespace engine {

class LifeCycle {
public:
    /// Runs the two authoring steps over a sleeping tree.
    static void Author(SceneObject& root);
    /// Keeps a tree inactive while more is added to it.
    void PutToSleep(SceneObject& root);
    /// Lets a tree that was being put together become active.
    void Wake(SceneObject& root);
    /// After a change of an object's own flag or of its parent.
    void RefreshActive(SceneObject& root);
    /// Calls whichever hooks bring the component in line with its own and its object's flags.
    void Refresh(Component& component);

    void RunStarts();
    void RunUpdates();
    void RunLateUpdates();
    static void NotifyPause(SceneObject& root, bool paused);
    static void NotifyQuit(SceneObject& root);

    void DestroyLater(Object& target) { doomed.emplace_back(&target); }
    void DestroyNow(Object& target);
    void DestroyDoomed();
    /// Keeps something destroyed in memory until `FreeDestroyed`, for the sake of the code that is still running in it.
    void Bury(std::unique_ptr<Object> dead);
    void FreeDestroyed();

private:
    using Flag = bool Component::LifeCycleFlags::*;

    static void SortForHooks(std::vector<Component*>& components);
    static void SpreadActive(SceneObject& object, std::vector<Component*>& changed);
    static void Condemn(SceneObject& object, std::vector<Component*>& condemned);
    static void MarkDead(SceneObject& object);
    static void RunLastHooks(const std::vector<Component*>& components);
    static void RunList(std::vector<Handle<Component>>& list, void (Component::*hook)(), Flag wanted, Flag listed);
    void DestroyObject(SceneObject& object);
    void DestroyComponent(Component& component);

    std::vector<Handle<Component>> starting;
    std::vector<Handle<Component>> updating;
    std::vector<Handle<Component>> lateUpdating;
    std::vector<Handle<Object>> doomed;
    std::vector<std::unique_ptr<Object>> graveyard;
};

}  // namespace engine
