// What is drawn over what.
#pragma once

#include <string_view>

#include "engine/objects/Component.h"

namespace engine {

enum class SortingLayer { Default, Gameplay, UI };
constexpr std::string_view EnumNames(SortingLayer)
{
    return "Default Gameplay UI";
}

/// A place in the order of drawing: by layer, then by order, then what stands higher in the world first, then the
/// older first. Depth plays no part.
class Sortable : public Component {
public:
    static void Describe(TypeBuilder<Sortable>& type);

    SortingLayer sortingLayer = SortingLayer::Default;
    int sortingOrder = 0;

protected:
    Sortable() = default;
};

/// The renderers and groups on and below its object are sorted among themselves and drawn as one, in its place.
class SortingGroup final : public Sortable {
public:
    static void Describe(TypeBuilder<SortingGroup>& type);

    /// The object's enabled group, or null.
    static const SortingGroup* On(const SceneObject& object);
};

/// One step of the way to a place in the order; the smaller is drawn first.
struct SortingKey {
    SortingLayer layer;
    int order;
    float negatedY;
    std::int64_t age;

    auto operator<=>(const SortingKey&) const = default;
};

/// Appends the keys of the enabled groups around `item`, the outermost first, and then its own.
void AppendSortingKeys(const Sortable& item, std::vector<SortingKey>& keys);

bool DrawsBefore(const Sortable& first, const Sortable& second);

}  // namespace engine
