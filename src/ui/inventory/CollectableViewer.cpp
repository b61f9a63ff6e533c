/*
 * Shows one collectable through its image, its label and a glow, and hides all three when there is
 * no item. Every change goes through `SetItem`, which `Refresh` calls again with the item already
 * held.
 */
#include "ui/inventory/CollectableViewer.h"

#include "engine/animation/Animator.h"
#include "engine/graphics/Sprite.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"

namespace VEXO::Castellune {

void CollectableViewer::Describe(TypeBuilder<CollectableViewer>& type)
{
    type.Base<InventoryItemTypeViewer>()
        .Field("itemImage", &CollectableViewer::itemImage)
        .Field("itemText", &CollectableViewer::itemText)
        .Field("itemViewAnimator", &CollectableViewer::itemViewAnimator)
        .Field("glow", &CollectableViewer::glow);
}

void CollectableViewer::SetItem(Item* value)
{
    // Compared before the base class overwrites `item`. A refresh passes the same item and so
    // plays no bump, while a new item or a change to null does.
    const bool changed = item != value;
    InventoryItemTypeViewer::SetItem(value);
    const bool shown = value != nullptr;
    itemImage->SetEnabled(shown);
    itemText->SetEnabled(shown);
    glow->object().SetActive(shown);
    if (shown) {
        itemImage->SetSprite(item->Body());
        itemText->SetText(item->Label());
    }
    if (changed) {
        itemViewAnimator->SetTrigger("bump");
    }
}

void CollectableViewer::CheckDependencies()
{
    InventoryItemTypeViewer::CheckDependencies();
    RequireLink(itemImage && itemText, "no itemImage found in ", *this);
}

}  // namespace VEXO::Castellune
