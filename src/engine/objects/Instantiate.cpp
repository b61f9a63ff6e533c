/*
 * Copies a tree of scene objects and brings the copy to life in a fixed order: copy, pick the
 * result, author, install, inject, wake. The public functions share that path and differ in what
 * they pick from the copy and in whether its installers run. Waking comes last because it runs
 * hooks that may rely on everything before it.
 */
#include "engine/objects/Instantiate.h"

#include <algorithm>

#include "engine/base/Errors.h"
#include "engine/content/TreeBuilder.h"
#include "engine/injection/Container.h"
#include "engine/runtime/RuntimeParts.h"

namespace engine {
namespace {

/// `pick` runs before any hook, since those may change the copy.
template <class Pick>
auto& InstantiateAnd(const SceneObject* original, SceneObject* parent, Container* container, const Pick& pick,
                     bool install = false)
{
    if (original == nullptr) {
        throw ArgumentError("The object to copy is missing");
    }
    if (parent == nullptr) {
        parent = &(container != nullptr ? *container->GetScene() : GetScenes().Active()).Top();
    }
    // Both argument checks come before the copy is made, so a refused call leaves nothing behind
    // under the parent.
    if (parent->GetScene() == nullptr) {
        throw ArgumentError("A copy cannot be put into the template " + parent->Path());
    }
    const bool isTemplate = original->GetScene() == nullptr;
    if (container == nullptr) {
        container = &(isTemplate ? parent : original)->GetScene()->GetContainer();
    }
    SceneObject& copy = TreeBuilder::Copy(*original, *parent);
    auto& picked = pick(copy);
    if (isTemplate) {
        LifeCycle::Author(copy);
    }
    if (install) {
        container->RunInstallers(copy);
    }
    container->InjectTree(copy);
    // Injection must be complete here, since this call runs `OnCreated` and `OnEnabled` on an
    // active copy.
    Runtime::Current().parts().lifeCycle.Wake(copy);
    return picked;
}

}  // namespace

SceneObject& Instantiate(const SceneObject* original, SceneObject* parent, Container* container)
{
    return InstantiateAnd(original, parent, container, std::identity());
}

SceneObject& InstantiateWithInstallers(const SceneObject& original, Scene& scene,
                                       const std::function<void(SceneObject&)>& made)
{
    // The return type is spelled out because the lambda would otherwise return a `SceneObject` by
    // value, while `pick` has to give a reference to the copy itself.
    const auto tell = [&made](SceneObject& copy) -> SceneObject& {
        if (made) {
            made(copy);
        }
        return copy;
    };
    // The `RunStarts` that follows empties the whole waiting list, so components elsewhere that
    // woke earlier are started too.
    SceneObject& copy = InstantiateAnd(&original, &scene.Top(), &scene.GetContainer(), tell, true);
    // Started at once, as services that come with a scene are before the next scene is created: whatever asked for
    // them may read them when it is created.
    Runtime::Current().parts().lifeCycle.RunStarts();
    return copy;
}

Component& InstantiateComponent(const Component* original, SceneObject* parent, Container* container)
{
    // A null original is passed on as a null object, so `InstantiateAnd` throws before the lambda
    // could follow it.
    return InstantiateAnd(original != nullptr ? &original->object() : nullptr, parent, container,
                          [original](SceneObject& copy) -> Component& {
                              // The twin is found by position: an original that is third on its
                              // object has index 2, and so the copy's component 2 is returned.
                              // This relies on no hook having added or removed components yet.
                              const auto& siblings = original->object().Components();
                              const auto index =
                                  std::ranges::find(siblings, original, &std::unique_ptr<Component>::get) -
                                  siblings.begin();
                              return *copy.Components().at(static_cast<std::size_t>(index));
                          });
}

}  // namespace engine
