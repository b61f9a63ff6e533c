/*
 * Builds, rearranges and searches the tree of scene objects. A parent owns its children through
 * unique pointers, while the parent and scene pointers only point back, so a move is a Detach
 * followed by an Attach that sets both again. Attach and Detach leave activity alone: Create,
 * SetActive and SetParent finish by asking the life cycle to refresh the object. The roots of a
 * scene hang below its Top object, which Parent() hides but the raw parent pointer shows.
 */
#include "engine/objects/SceneObject.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/base/Errors.h"
#include "engine/objects/Transform.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/runtime/RuntimeParts.h"

namespace engine {
namespace {

// Asks the current runtime on every call instead of keeping the reference, so it follows a change
// of runtime.
LifeCycle& GetLifeCycle()
{
    return Runtime::Current().parts().lifeCycle;
}

}  // namespace

void SceneObject::Describe(TypeBuilder<SceneObject>& type)
{
    // Writing "active" goes through SetActive, so the life cycle hears of it. "activeInHierarchy"
    // and "childCount" have a getter alone, because both follow from the tree.
    type.Property("name", &SceneObject::name)
        .Property("tag", &SceneObject::tag)
        .Property("active", &SceneObject::IsActiveSelf, &SceneObject::SetActive)
        .Property("activeInHierarchy", &SceneObject::IsActiveInHierarchy)
        .Property("childCount", &SceneObject::ChildCount)
        .Method("SetActive", &SceneObject::SetActive);
}

SceneObject::SceneObject(std::string name) : name(std::move(name))
{
    // The transform is attached before anything else can be, which makes it the first component.
    // The vector owns it on the heap, so this pointer stays good when the vector grows.
    placement = &static_cast<Transform&>(Attach(std::make_unique<Transform>()));
}

SceneObject::~SceneObject() = default;

SceneObject& SceneObject::Create(std::string name, SceneObject* parent)
{
    SceneObject& holder = parent != nullptr ? *parent : GetScenes().Active().Top();
    SceneObject& object = holder.Attach(std::unique_ptr<SceneObject>(new SceneObject(std::move(name))));
    // A new object starts with activeInHierarchy false. It must be in the tree before the refresh,
    // since its ancestors have a say in the result.
    GetLifeCycle().RefreshActive(object);
    return object;
}

std::string SceneObject::Path() const
{
    // Climbs the raw parent pointers, so the name of the scene's Top comes first: "Level", "A" and
    // "B" give "Level/A/B".
    return parent != nullptr ? parent->Path() + "/" + name : name;
}

void SceneObject::SetActive(bool active)
{
    // The new value is stored before the refresh, and setting the value it already has does
    // nothing.
    if (std::exchange(activeSelf, active) != active) {
        GetLifeCycle().RefreshActive(*this);
    }
}

SceneObject* SceneObject::Parent() const
{
    const bool isRoot = scene != nullptr && parent == &scene->Top();
    return isRoot ? nullptr : parent;
}

void SceneObject::SetParent(SceneObject* newParent, Keep keep)
{
    if (destroying) {
        return;
    }
    // Objects of a template have no scene and a scene's Top has no parent. Both are refused here,
    // because the code below and Detach dereference the parent.
    if (scene == nullptr || parent == nullptr) {
        throw InvalidOperationError(Path() + " is not an object of a scene");
    }
    SceneObject& holder = newParent != nullptr ? *newParent : scene->Top();
    // Moving an object under itself or a descendant would cut a ring loose from the tree, with the
    // object owning itself.
    if (holder.IsWithin(*this) || holder.scene == nullptr || !holder.IsAlive()) {
        throw ArgumentError(holder.Path() + " cannot be the parent of " + Path());
    }
    // The world placement has to be read while the old parent is still in place.
    const Vec3 position = placement->Position();
    const Quat rotation = placement->Rotation();
    const Vec3 oldFactor = parent->transform().WorldScale();
    holder.Attach(Detach());
    if (keep == Keep::World) {
        const Vec3 newFactor = holder.transform().WorldScale();
        Vec3 scale = placement->LocalScale();
        for (int axis = 0; axis < Vec3::length(); ++axis) {
            // Under a parent of scale zero the object keeps its own scale, so that it can come back.
            if (oldFactor[axis] != 0.0F && newFactor[axis] != 0.0F) {
                // Keeps the product of scales: local scale 3 under a factor of 2, moved under a
                // factor of 4, becomes 3 * 2 / 4 = 1.5, and the product stays 6.
                scale[axis] *= oldFactor[axis] / newFactor[axis];
            }
        }
        placement->SetPosition(position);
        placement->SetRotation(rotation);
        placement->SetLocalScale(scale);
    }
    // Needed for Keep::Local as well, as the new ancestors may differ in activity from the old
    // ones.
    GetLifeCycle().RefreshActive(*this);
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const
{
    return this == &ancestor || (parent != nullptr && parent->IsWithin(ancestor));
}

std::vector<SceneObject*> SceneObject::Children() const
{
    std::vector<SceneObject*> snapshot;
    snapshot.reserve(children.size());
    for (const auto& child : children) {
        snapshot.push_back(child.get());
    }
    return snapshot;
}

SceneObject& SceneObject::Child(int index) const
{
    // The negative case must be caught before the cast to an unsigned index.
    if (index < 0 || index >= ChildCount()) {
        throw ArgumentOutOfRangeError(fmt::format("{} has no child {}", Path(), index));
    }
    return *children[static_cast<std::size_t>(index)];
}

int SceneObject::SiblingIndex() const
{
    if (parent == nullptr) {
        return 0;
    }
    const auto& siblings = parent->children;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<SceneObject>::get) - siblings.begin());
}

void SceneObject::SetSiblingIndex(int index)
{
    // The holder is remembered because Detach clears the parent. Attach puts the object last, and
    // the rotation then brings it forward: moving B to 2 in A B C D gives A C D B, then A C B D.
    // An index out of range is clamped to the first or last place.
    if (SceneObject* holder = parent) {
        holder->Attach(Detach());
        auto& siblings = holder->children;
        std::rotate(siblings.begin() + std::clamp(index, 0, holder->ChildCount() - 1), siblings.end() - 1,
                    siblings.end());
    }
}

SceneObject* SceneObject::Find(std::string_view path) const
{
    const auto slash = path.find('/');
    const std::string_view step = path.substr(0, slash);
    const auto goOn = [&](const SceneObject* next) {
        return next == nullptr || slash == std::string_view::npos ? const_cast<SceneObject*>(next)
                                                                  : next->Find(path.substr(slash + 1));
    };
    // Empty steps and "." stay here, so "a//b" equals "a/b". From a root, ".." leads to the
    // scene's Top, below which the other roots can be found.
    if (step.empty() || step == "." || step == "..") {
        return goOn(step == ".." ? parent : this);
    }
    for (const auto& child : children) {
        // Siblings may share a name. If the rest of the path fails below one, the next is tried:
        // with two children "a", "a/b" finds the "b" below the second.
        if (SceneObject* found = child->name == step ? goOn(child.get()) : nullptr) {
            return found;
        }
    }
    return nullptr;
}

Component& SceneObject::AddComponent(std::unique_ptr<Component> component)
{
    Component& added = Attach(std::move(component));
    // A tree that is still being put together is injected and woken as a whole.
    for (const SceneObject* object = this; object != nullptr; object = object->parent) {
        if (object->asleep) {
            return added;
        }
    }
    if (scene != nullptr) {
        // Injection comes before the refresh, so that hooks run on a component that has its
        // services. Components of templates, which have no scene, get neither.
        scene->GetContainer().Inject(added);
        GetLifeCycle().Refresh(added);
    }
    return added;
}

void* SceneObject::Collect(Cast cast, Reach reach, Search search, std::vector<void*>* all) const
{
    for (const auto& component : components) {
        // The match is a pointer to the wanted type, which for an interface can differ from the
        // component's address. It may only be cast back to that same type.
        if (void* match = cast(*component)) {
            if (all == nullptr) {
                return match;
            }
            all->push_back(match);
        }
    }
    const auto counts = [search](const SceneObject& object) {
        // Tests the object's own flag, and only for relatives, not for the object where the search
        // starts. Downwards an inactive child hides its whole subtree; upwards an inactive
        // ancestor is skipped and the climb goes on.
        return object.activeSelf || search == Search::IncludeInactive;
    };
    if (reach == Reach::Up) {
        const SceneObject* next = Parent();
        while (next != nullptr && !counts(*next)) {
            next = next->Parent();
        }
        return next != nullptr ? next->Collect(cast, reach, search, all) : nullptr;
    }
    if (reach == Reach::Down) {
        for (const auto& child : children) {
            // When collecting all, every call returns null, so this early return happens only in a
            // search for the first match.
            if (void* match = counts(*child) ? child->Collect(cast, reach, search, all) : nullptr) {
                return match;
            }
        }
    }
    return nullptr;
}

Component& SceneObject::Attach(std::unique_ptr<Component> component)
{
    component->owner = this;
    return *components.emplace_back(std::move(component));
}

SceneObject& SceneObject::Attach(std::unique_ptr<SceneObject> child)
{
    child->parent = this;
    child->SetScene(scene);
    // The cached world matrix was computed under another parent or none.
    child->transform().Invalidate();
    return *children.emplace_back(std::move(child));
}

std::unique_ptr<SceneObject> SceneObject::Detach()
{
    const auto entry = parent->children.begin() + SiblingIndex();
    // The pointer is moved out before the entry is erased, or erasing would destroy the object.
    // The caller must keep the result or attach it again.
    std::unique_ptr<SceneObject> self = std::move(*entry);
    parent->children.erase(entry);
    parent = nullptr;
    return self;
}

void SceneObject::SetScene(Scene* newScene)
{
    // Stops where the scene is already right, relying on a subtree sharing the scene of its top
    // object.
    if (std::exchange(scene, newScene) != newScene) {
        for (const auto& child : children) {
            child->SetScene(newScene);
        }
    }
}

void Destroy(Object* target)
{
    if (target != nullptr) {
        GetLifeCycle().DestroyLater(*target);
    }
}

void DestroyNow(Object* target)
{
    if (target != nullptr) {
        GetLifeCycle().DestroyNow(*target);
    }
}

}  // namespace engine
