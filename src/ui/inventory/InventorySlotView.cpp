/*
 * Shows one cell of the grid by passing its stored state on to two images, an item view, a counter
 * and a selection frame. The setters store a value and update the matching parts at once, and
 * `Refresh` runs them again from the stored fields. An amount of 0 or a cleared collected flag
 * also switches the selection off. Clicks are passed on as touch events when the canvas allows
 * interaction.
 */
#include "ui/inventory/InventorySlotView.h"

#include <algorithm>

#include "engine/reflection/TypeBuilder.h"
#include "engine/ui/UIImage.h"
#include "ui/inventory/InventorySlotParts.h"
#include "ui/widgets/UIFader.h"
#include "world/items/ItemView.h"

namespace VEXO {

void InventorySlotView::Describe(TypeBuilder<InventorySlotView>& type)
{
    type.Base<View>()
        .Field("slotEmptyImage", &InventorySlotView::slotEmptyImage)
        .Field("slotCollectedImage", &InventorySlotView::slotCollectedImage)
        .Field("itemView", &InventorySlotView::itemView)
        .Field("counterView", &InventorySlotView::counterView)
        .Field("selectorView", &InventorySlotView::selectorView)
        .Field("refreshAtStart", &InventorySlotView::refreshAtStart)
        .Field("slot", &InventorySlotView::slot)
        .Field("amount", &InventorySlotView::amount)
        .Field("stackable", &InventorySlotView::stackable)
        .Field("collected", &InventorySlotView::collected)
        .Field("selected", &InventorySlotView::selected)
        .Field("onTouchedEvent", &InventorySlotView::onTouchedEvent);
}

void InventorySlotView::SetAmount(int value)
{
    amount = std::max(value, 0);
    counterView->SetAmount(amount);
    // Reaches only this slot and its frame. The layer keeps its own `selected`, which its `Fill`
    // clears before it comes here.
    if (amount == 0) {
        SetSelected(false);
    }
}

// The fader's automatic activation and the counter's object follow the same flag, so an item that
// does not stack has its counter switched off.
void InventorySlotView::SetStackable(bool value)
{
    stackable = value;
    counterView->Fader()->SetAutoActivation(stackable);
    counterView->object().SetActive(stackable);
}

void InventorySlotView::SetCollected(bool value)
{
    collected = value;
    slotEmptyImage->SetEnabled(!collected);
    slotCollectedImage->SetEnabled(collected);
    itemView->object().SetActive(collected);
    if (!collected) {
        SetSelected(false);
    }
}

// Does not check whether the slot is filled; the layer does that for touches. The selector
// compares old and new, so the value is passed on even when unchanged.
void InventorySlotView::SetSelected(bool value)
{
    selected = value;
    selectorView->SetSelected(selected);
}

void InventorySlotView::SetItemView(ItemView* view)
{
    itemView = view;
}

// The selection comes last because the steps before it may clear it. A stored amount of 0 with
// `selected` true ends up deselected.
void InventorySlotView::Refresh()
{
    SetAmount(amount);
    SetStackable(stackable);
    SetCollected(collected);
    SetSelected(selected);
}

void InventorySlotView::OnPointerClick(const PointerEvent& event)
{
    // The outfit's celebration locks the screen this way.
    if (CanvasGroup::AllowsInteraction(object())) {
        // Listeners in code, such as the layer's `OnSlotTouched`, are called before those of the
        // bound event.
        onTouched.Raise(*this, event);
        onTouchedEvent.Raise();
    }
}

void InventorySlotView::CheckDependencies()
{
    RequireLink(slotEmptyImage, "no slotEmptyImage found in ", *this);
    RequireLink(slotCollectedImage, "no slotCollectedImage found in ", *this);
    RequireLink(itemView, "no itemView found in ", *this);
    RequireLink(counterView, "no counterView found in ", *this);
    RequireLink(selectorView, "no selectorView found in ", *this);
}

void InventorySlotView::OnCreated()
{
    CheckDependencies();
    if (refreshAtStart) {
        Refresh();
    }
}

}  // namespace VEXO
