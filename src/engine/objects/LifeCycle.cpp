/*
 * Works out which components must hear a hook when objects wake, sleep or die, and guards each
 * hook call. A change of activity first spreads through the flags of the tree and only then
 * reaches the components through `Refresh`, which also queues them for `RunStarts`, `RunUpdates`
 * and `RunLateUpdates`. The queues hold handles, so an entry destroyed in the meantime reads null.
 * Destruction runs the last hooks, marks the targets dead, and keeps their memory in the graveyard
 * until `FreeDestroyed`.
 */
#include "engine/objects/LifeCycle.h"

#include <algorithm>

#include "engine/base/Errors.h"
#include "engine/base/Log.h"
#include "engine/objects/Transform.h"
#include "engine/reflection/Type.h"

namespace engine {
namespace {

template <class Hook, class... Args>
void Call(Component& component, Hook hook, Args... args)
{
    if (!Log::Guard([&] { (component.*hook)(args...); })) {
        Log::Warning("That was in " + TypeNameOf(component) + " of " + component.object().Path());
    }
}

}  // namespace

void LifeCycle::Author(SceneObject& root)
{
    for (const auto step : {&Component::OnLoaded, &Component::OnAllLoaded}) {
        // Gathered afresh for each step, so a component added by an `OnLoaded` still gets
        // `OnAllLoaded`.
        for (Component* component : root.GetComponentsInChildren<Component>(Search::IncludeInactive)) {
            if (component->IsAlive()) {
                Call(*component, step);
            }
        }
    }
}

void LifeCycle::PutToSleep(SceneObject& root)
{
    // Kept apart from `activeSelf`, so that `Wake` gives back whatever activity the object was set
    // to.
    root.asleep = true;
    RefreshActive(root);
}

void LifeCycle::Wake(SceneObject& root)
{
    root.asleep = false;
    RefreshActive(root);
}

void LifeCycle::RefreshActive(SceneObject& root)
{
    std::vector<Component*> changed;
    // The whole tree gets its new flags before any hook runs, because hooks may change the tree
    // and must not do so while it is being walked.
    SpreadActive(root, changed);
    SortForHooks(changed);
    for (Component* component : changed) {
        Refresh(*component);
    }
}

void LifeCycle::SpreadActive(SceneObject& object, std::vector<Component*>& changed)
{
    const bool allowed = object.parent != nullptr ? object.parent->activeInHierarchy : object.scene != nullptr;
    const bool active = allowed && object.activeSelf && !object.asleep;
    // An unchanged object ends the walk, since its children depend on its parents only through
    // this flag. When a parent is deactivated above an already inactive child, nothing below that
    // child is visited.
    if (object.destroying || std::exchange(object.activeInHierarchy, active) == active) {
        return;
    }
    for (const auto& component : object.components) {
        if (!active) {
            // Stopped here and not in `Refresh`, which does nothing for a disabled component,
            // though such a component may still host routines.
            component->StopAllRoutines();
        }
        changed.push_back(component.get());
    }
    for (const auto& child : object.children) {
        SpreadActive(*child, changed);
    }
}

void LifeCycle::SortForHooks(std::vector<Component*>& components)
{
    if (!std::ranges::is_sorted(components, {}, &Component::creationOrder)) {
        // Stable, so equal orders keep their tree order: components A, B and C with orders 0, 5
        // and 0 run as A, C, B.
        std::ranges::stable_sort(components, {}, &Component::creationOrder);
    }
}

void LifeCycle::Refresh(Component& component)
{
    auto& flags = component.lifeCycle;
    // Each flag is set before its hook is called, so a hook that leads back here, by calling
    // `SetEnabled` for instance, does not set it off twice.
    if (!flags.destroying && component.object().activeInHierarchy && !std::exchange(flags.created, true)) {
        Call(component, &Component::OnCreated);
    }
    // Read after `OnCreated`, which may have disabled the component or deactivated its object;
    // `OnEnabled` is then left out.
    const bool runs = component.enabledFlag && component.object().activeInHierarchy;
    if (flags.destroying || std::exchange(flags.running, runs) == runs) {
        return;
    }
    if (!runs) {
        Call(component, &Component::OnDisabled);
        return;
    }
    if (!flags.started) {
        starting.emplace_back(&component);
    }
    // The component may still be listed from before, if it was switched off and on between two
    // sweeps of `RunList`.
    if (flags.updates && !std::exchange(flags.inUpdateList, true)) {
        updating.emplace_back(&component);
    }
    if (flags.lateUpdates && !std::exchange(flags.inLateUpdateList, true)) {
        lateUpdating.emplace_back(&component);
    }
    Call(component, &Component::OnEnabled);
}

void LifeCycle::RunStarts()
{
    // Repeated until nothing is waiting, so components that wake during an `OnStart` are started
    // in the same call. Each round takes the list away first, because hooks append to it.
    while (!starting.empty()) {
        for (const auto& component : std::exchange(starting, {})) {
            // A component switched off and on before its start is queued twice, and `started` lets
            // only one entry through. One that is not running is dropped here and queued again
            // when it is next enabled.
            if (component && component->lifeCycle.running && !std::exchange(component->lifeCycle.started, true)) {
                Call(*component, &Component::OnStart);
            }
        }
    }
}

void LifeCycle::RunUpdates()
{
    RunList(updating, &Component::OnUpdate, &Component::LifeCycleFlags::updates,
            &Component::LifeCycleFlags::inUpdateList);
}

void LifeCycle::RunLateUpdates()
{
    RunList(lateUpdating, &Component::OnLateUpdate, &Component::LifeCycleFlags::lateUpdates,
            &Component::LifeCycleFlags::inLateUpdateList);
}

void LifeCycle::RunList(std::vector<Handle<Component>>& list, void (Component::*hook)(), Flag wanted, Flag listed)
{
    // By index, since hooks add to the list.
    for (std::size_t index = 0; index < list.size(); ++index) {
        Component* component = list[index];
        // A component enabled during this pass is already listed but not started, so it gets no
        // update until `RunStarts` has reached it.
        if (component != nullptr && component->lifeCycle.running && component->lifeCycle.started) {
            Call(*component, hook);
        }
    }
    // Entries leave only in this sweep, which keeps the indexes valid while hooks run. A component
    // without its own `OnUpdate` is called once, has `updates` cleared by the default, and is
    // dropped here.
    std::erase_if(list, [wanted, listed](const Handle<Component>& component) {
        if (!component) {
            return true;
        }
        auto& flags = component->lifeCycle;
        flags.*listed = flags.running && flags.*wanted;
        return !(flags.*listed);
    });
}

void LifeCycle::NotifyPause(SceneObject& root, bool paused)
{
    for (Component* component : root.GetComponentsInChildren<Component>()) {
        // The list is a snapshot, so an earlier hook may have destroyed some of its components.
        if (component->IsAlive() && component->IsCreated()) {
            Call(*component, &Component::OnApplicationPause, paused);
        }
    }
}

void LifeCycle::NotifyQuit(SceneObject& root)
{
    for (Component* component : root.GetComponentsInChildren<Component>()) {
        if (component->IsAlive() && component->IsCreated()) {
            Call(*component, &Component::OnApplicationQuit);
        }
    }
}

void LifeCycle::DestroyNow(Object& target)
{
    // A target that is neither a scene object nor a component is left alone.
    if (auto* object = dynamic_cast<SceneObject*>(&target)) {
        DestroyObject(*object);
    } else if (auto* component = dynamic_cast<Component*>(&target)) {
        DestroyComponent(*component);
    }
}

void LifeCycle::DestroyObject(SceneObject& object)
{
    if (object.scene == nullptr) {
        throw InvalidOperationError("The template " + object.Path() + " cannot be destroyed");
    }
    if (object.destroying) {
        return;
    }
    // Again and again, in case the hooks put something new below the object.
    for (std::vector<Component*> condemned; Condemn(object, condemned), !condemned.empty(); condemned.clear()) {
        // `Condemn` passes over components already marked, so each further round holds only what
        // the last hooks added, and the loop ends when they add nothing.
        SortForHooks(condemned);
        RunLastHooks(condemned);
    }
    MarkDead(object);
    if (object.parent != nullptr) {
        // Only the top of the tree is buried, as its children and components go with it.
        Bury(object.Detach());
    }
}

void LifeCycle::DestroyComponent(Component& component)
{
    if (&component == &component.transform()) {
        throw InvalidOperationError("The transform of " + component.object().Path() +
                                    " cannot be destroyed without its object");
    }
    if (std::exchange(component.lifeCycle.destroying, true)) {
        return;
    }
    RunLastHooks({&component});
    component.MarkDestroyed();
    auto& siblings = component.object().components;
    // Looked up only after the hooks, which may have added or removed siblings and so moved the
    // entry.
    const auto entry = std::ranges::find(siblings, &component, &std::unique_ptr<Component>::get);
    Bury(std::move(*entry));
    siblings.erase(entry);
}

void LifeCycle::Condemn(SceneObject& object, std::vector<Component*>& condemned)
{
    // The marks close the ways back: `SpreadActive` skips a condemned object, `Refresh` a
    // condemned component, and `Component::Start` starts nothing on it.
    object.destroying = true;
    for (const auto& component : object.components) {
        if (!std::exchange(component->lifeCycle.destroying, true)) {
            condemned.push_back(component.get());
        }
    }
    for (const auto& child : object.children) {
        Condemn(*child, condemned);
    }
}

// The active and enabled flags stay as they were: savers read them in these hooks.
void LifeCycle::RunLastHooks(const std::vector<Component*>& components)
{
    for (Component* component : components) {
        component->StopAllRoutines();
        if (std::exchange(component->lifeCycle.running, false)) {
            Call(*component, &Component::OnDisabled);
        }
    }
    // A second pass, so everything condemned together has stopped running before the first
    // `OnDestroyed`. A component that was never created gets neither hook.
    for (Component* component : components) {
        if (component->IsCreated()) {
            Call(*component, &Component::OnDestroyed);
        }
    }
}

void LifeCycle::MarkDead(SceneObject& object)
{
    object.MarkDestroyed();
    for (const auto& component : object.components) {
        component->MarkDestroyed();
    }
    for (const auto& child : object.children) {
        MarkDead(*child);
    }
}

void LifeCycle::DestroyDoomed()
{
    // Hooks may doom further targets, which are destroyed in the same call. A target doomed twice
    // reads null the second time.
    while (!doomed.empty()) {
        for (const auto& target : std::exchange(doomed, {})) {
            if (target) {
                // Guarded one by one, so that a refusal, such as for a template, does not spare
                // the remaining targets.
                Log::Guard([&] { DestroyNow(*target); });
            }
        }
    }
}

void LifeCycle::Bury(std::unique_ptr<Object> dead)
{
    graveyard.push_back(std::move(dead));
}

void LifeCycle::FreeDestroyed()
{
    // The list is taken away first, so anything buried by a destructor goes into a new list and
    // waits for the next call.
    for (auto& dead : std::exchange(graveyard, {})) {
        dead.reset();
    }
}

}  // namespace engine
