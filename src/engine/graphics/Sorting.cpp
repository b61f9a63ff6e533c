/*
 * Orders drawing by comparing paths of keys, from the outermost group down to the item itself.
 * Items in the same group share the start of their paths and are told apart by what follows, while
 * items in different groups are told apart by the groups, which keeps a group's members together.
 */
#include "engine/graphics/Sorting.h"

#include "engine/objects/Transform.h"
#include "engine/reflection/TypeBuilder.h"

namespace engine {
namespace {

SortingKey KeyOf(const Sortable& item)
{
    const float y = item.transform().Position().y;
    // The smaller key is drawn first, so y 3 becomes -3 and precedes y 1. NaN compares as
    // unordered and would break the sort, so it counts as 0. The id settles ties.
    return {item.sortingLayer, item.sortingOrder, std::isnan(y) ? 0.0F : -y, item.InstanceId()};
}

}  // namespace

void Sortable::Describe(TypeBuilder<Sortable>& type)
{
    type.Base<Component>()
        .Field("sortingLayer", &Sortable::sortingLayer)
        .Field("sortingOrder", &Sortable::sortingOrder);
}

void SortingGroup::Describe(TypeBuilder<SortingGroup>& type)
{
    type.Base<Sortable>();
}

const SortingGroup* SortingGroup::On(const SceneObject& object)
{
    for (const auto& component : object.Components()) {
        const auto* group = dynamic_cast<const SortingGroup*>(component.get());
        if (group != nullptr && group->IsActiveAndEnabled()) {
            return group;
        }
    }
    return nullptr;
}

void AppendSortingKeys(const Sortable& item, std::vector<SortingKey>& keys)
{
    // `keys` may already hold the paths of other items, which must not be reversed below.
    const auto first = std::ssize(keys);
    keys.push_back(KeyOf(item));
    for (const SceneObject* object = &item.object(); object != nullptr; object = object->Parent()) {
        // A group's own key is already in the list, so it must not count as a group around itself.
        if (const SortingGroup* group = SortingGroup::On(*object); group != nullptr && group != &item) {
            keys.push_back(KeyOf(*group));
        }
    }
    // The walk goes upwards, so an item in group B inside group A has collected item, B, A;
    // reversed, this is A, B, item.
    std::reverse(keys.begin() + first, keys.end());
}

bool DrawsBefore(const Sortable& first, const Sortable& second)
{
    std::vector<SortingKey> firstKeys;
    std::vector<SortingKey> secondKeys;
    AppendSortingKeys(first, firstKeys);
    AppendSortingKeys(second, secondKeys);
    // A path that is the beginning of another is smaller, so a group precedes its own members.
    return firstKeys < secondKeys;
}

}  // namespace engine
