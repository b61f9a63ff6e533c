/*
 * Lines tabs up in a strip and shows the content of the one whose toggle is on. Each tab looks for
 * the manager among its ancestors when it starts and registers there; the manager then binds the
 * toggle's changes to the tab's Show. The manager's list is kept sorted by tab index, and the
 * layout walks it from left to right, placing each tab from the one before it.
 */
#include "ui/parents/TabView.h"

#include <algorithm>

#include "core/objects/TransformExtension.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/ui/Toggle.h"

namespace VEXO::Castellune {
namespace {

Transform* ShadowBelow(const Component& component)
{
    return TransformExtension::FindInChildren(component.transform(), "Shadow");
}

/// Keeps the width, the anchors and the vertical place of `tab`.
void PlaceRightOf(const RectTransform& previous, RectTransform& tab, float spacing)
{
    const float parentWidth = Handle(tab.ParentRect())->Size().x;
    // Offsets count from a tab's own anchor, so the last term converts between the two anchors.
    // With a parent 1000 wide, a previous tab at anchor 0, offset 20 and width 100, a spacing of
    // 10 and a tab anchored at 0.5, this gives 20 + 100 + 10 - 500 = -370, which is 130 from the
    // parent's left edge.
    const float left = previous.OffsetMin().x + previous.Size().x + spacing +
                       parentWidth * (previous.AnchorMin().x - tab.AnchorMin().x);
    tab.SetAnchoredPosition(tab.AnchoredPosition() + Vec2(left - tab.OffsetMin().x, 0.0F));
}

}  // namespace

void TabView::Describe(TypeBuilder<TabView>& type)
{
    type.Base<Component>()
        .Field("content", &TabView::content)
        .Field("tab", &TabView::tab)
        .Field("tabIndex", &TabView::tabIndex)
        .Method("Show", &TabView::Show);
}

void TabView::Show(bool visible)
{
    content->SetActive(visible);
    // The last sibling is drawn on top. This shuffles the hierarchy whenever a tab is shown, so
    // the strip takes its order from the tab indexes and not from the siblings.
    if (const SceneObject* parent = object().Parent(); visible && parent != nullptr) {
        object().SetSiblingIndex(parent->ChildCount() - 1);
    }
}

int TabView::CompareTo(const Object* other) const
{
    // The cast also yields null for a null `other`, which therefore sorts before this tab.
    const auto* view = dynamic_cast<const TabView*>(other);
    if (view == nullptr || tabIndex > view->tabIndex) {
        return 1;
    }
    return tabIndex < view->tabIndex ? -1 : 0;
}

void TabView::OnStart()
{
    manager = GetComponentInParent<TabViewManager>();
    if (!manager) {
        throw Error("Tab prefab need a UITabsManager in its ancestor");
    }
    manager->Register(*this);
}

void TabView::OnDestroyed()
{
    if (manager) {
        manager->Unregister(*this);
    }
}

void TabViewManager::Describe(TypeBuilder<TabViewManager>& type)
{
    type.Base<LayoutGroup>()
        .Field("startingTabIndex", &TabViewManager::startingTabIndex)
        .Field("tabSpacing", &TabViewManager::tabSpacing)
        .Field("group", &TabViewManager::group)
        .Field("fixShadows", &TabViewManager::fixShadows);
}

void TabViewManager::Register(TabView& view)
{
    if (!group) {
        group = GetComponent<ToggleGroup>();
    }
    const bool isStarting = view.tabIndex == startingTabIndex;
    // The toggle gets its state before Show is bound to it, so the content is set by the direct
    // call below and does not depend on a change being raised.
    view.tab->SetIsOn(isStarting);
    view.tab->SetGroup(group);
    view.Show(isStarting);
    view.tab->onValueChanged.AddOnce(&view, &TabView::Show);
    layoutedElements.emplace_back(&view);
    std::ranges::sort(layoutedElements, TabView::Comparer(), &Handle<TabView>::get);
    MarkLayoutDirty();
}

void TabViewManager::Unregister(TabView& view)
{
    if (view.tab) {
        view.tab->onValueChanged.Remove(&view);
    }
    std::erase(layoutedElements, &view);
    MarkLayoutDirty();
}

void TabViewManager::Arrange(Axis axis)
{
    // Tabs are only moved sideways, so the vertical pass has nothing to place.
    if (axis == Horizontal) {
        Layouting();
    }
}

void TabViewManager::OnEnabled()
{
    LayoutGroup::OnEnabled();
    Layouting();
}

void TabViewManager::Layouting()
{
    const Transform* firstShadow =
        fixShadows && !layoutedElements.empty() ? ShadowBelow(*layoutedElements[0]) : nullptr;
    // The order matters: each tab is measured from a neighbour that this same pass has already
    // placed. With no tab or a single one the loop does not run.
    for (std::size_t index = 1; index < layoutedElements.size(); ++index) {
        RectTransform& tab = layoutedElements[index]->tab->rectTransform();
        PlaceRightOf(layoutedElements[index - 1]->tab->rectTransform(), tab, tabSpacing);
        if (Transform* shadow = firstShadow != nullptr ? ShadowBelow(tab) : nullptr) {
            // Done after the tab has moved, because the shadow lies below the tab and moves along
            // with it.
            shadow->SetPosition(firstShadow->Position());
        }
    }
}

}  // namespace VEXO::Castellune
