// A strip of tabs, of which one at a time shows its content.
#pragma once

#include <vector>

#include "core/Engine.h"
#include "engine/ui/Layout.h"

namespace engine {
class Toggle;
class ToggleGroup;
}  // namespace engine

namespace VEXO::Castellune {

class TabViewManager;

/// Joins the manager above it when it starts.
class TabView final : public Component {
public:
    struct Comparer {
        bool operator()(const TabView* a, const TabView* b) const { return a->CompareTo(b) < 0; }
    };

    static void Describe(TypeBuilder<TabView>& type);

    /// A tab that is shown is also drawn above the others.
    void Show(bool visible);
    /// Negative, zero or positive, by tab index. A tab comes after anything that is none.
    int CompareTo(const Object* other) const;

    Handle<SceneObject> content;
    Handle<Toggle> tab;
    int tabIndex = 0;

private:
    void OnStart() override;
    void OnDestroyed() override;

    Handle<TabViewManager> manager;
};

/// Leaves the first tab's toggle where it is, and lines the others up to its right in order of their indexes.
class TabViewManager final : public LayoutGroup {
public:
    static void Describe(TypeBuilder<TabViewManager>& type);

    void Register(TabView& view);
    void Unregister(TabView& view);
    void Arrange(Axis axis) override;

private:
    void OnEnabled() override;
    void Layouting();

    int startingTabIndex = 0;
    float tabSpacing = 0.0F;
    /// The one beside this component, unless another is given.
    Handle<ToggleGroup> group;
    /// Keeps every tab's "Shadow" where the first tab's is.
    bool fixShadows = false;
    std::vector<Handle<TabView>> layoutedElements;
};

}  // namespace VEXO::Castellune
