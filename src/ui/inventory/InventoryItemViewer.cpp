/*
 * Keeps one panel for each item type and shows the one whose type is current. Items are handed to
 * the panel of their type whether or not it shows, so switching types needs no new item. Type and
 * visibility changes both end in `OnAnimateVisible`, which decides for each panel.
 */
#include "ui/inventory/InventoryItemViewer.h"

#include "engine/animation/Animator.h"
#include "engine/reflection/TypeBuilder.h"

namespace VEXO {

void InventoryItemTypeViewer::Describe(TypeBuilder<InventoryItemTypeViewer>& type)
{
    type.Base<View>()
        .Field("itemType", &InventoryItemTypeViewer::itemType)
        .Field("item", &InventoryItemTypeViewer::item);
}

void InventoryItemTypeViewer::CheckDependencies()
{
    RequireLink(itemType, "no itemType found in ", *this);
    RequireLink(animator, "no animator found in ", *this);
}

void InventoryItemTypeViewer::OnStart()
{
    // Comes before the refresh, so that a missing link is reported before `SetItem` uses the
    // panel's parts.
    CheckDependencies();
    if (item) {
        Refresh();
    }
}

void InventoryItemViewer::Describe(TypeBuilder<InventoryItemViewer>& type)
{
    type.Base<View>().Field("itemTypeViewers", &InventoryItemViewer::itemTypeViewers);
}

void InventoryItemViewer::SetCurrentItemType(ItemType* itemType)
{
    if (currentItemType == itemType) {
        return;
    }
    currentItemType = itemType;
    // While the area is hidden the type is just remembered; the right panel appears when the area
    // is next shown.
    if (visible) {
        OnAnimateVisible(true);
    }
}

void InventoryItemViewer::SetCurrentItemForType(const ItemType* itemType, Item* item)
{
    InventoryItemTypeViewer* viewer = FindViewer(itemType);
    if (viewer == nullptr) {
        throw ArgumentError("no viewer found for itemType " + Handle(itemType)->name);
    }
    viewer->SetItem(item);
}

Item* InventoryItemViewer::GetCurrentItemForType(const ItemType* itemType) const
{
    const InventoryItemTypeViewer* viewer = FindViewer(itemType);
    // Null can mean either that no panel has this type or that its panel holds no item.
    return viewer != nullptr ? viewer->GetItem().get() : nullptr;
}

void InventoryItemViewer::Refresh()
{
    for (const auto& viewer : itemTypeViewers) {
        viewer->Refresh();
    }
}

void InventoryItemViewer::OnLoaded()
{
    // Panels set in advance win. The search includes inactive objects, since a panel that is not
    // showing may be one.
    if (itemTypeViewers.empty()) {
        const auto found = GetComponentsInChildren<InventoryItemTypeViewer>(Search::IncludeInactive);
        itemTypeViewers.assign(found.begin(), found.end());
    }
}

void InventoryItemViewer::OnAnimateVisible(bool value)
{
    for (const auto& viewer : itemTypeViewers) {
        // One pass hides the old panel and shows the new one; with false it hides them all.
        viewer->AnimateVisible(value && viewer->GetItemType() == currentItemType);
    }
}

InventoryItemTypeViewer* InventoryItemViewer::FindViewer(const ItemType* itemType) const
{
    for (const auto& viewer : itemTypeViewers) {
        if (viewer->GetItemType() == itemType) {
            return viewer;
        }
    }
    return nullptr;
}

}  // namespace VEXO
