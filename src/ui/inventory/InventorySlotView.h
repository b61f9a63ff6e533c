/*
 * Holds the state of one grid cell, the links to the views that show it and the events for its
 * touches. The layer sets the position and listens for touches, while the amount and the flags are
 * shown through their setters.
 */
#pragma once

#include "core/objects/IDependencies.h"
#include "engine/events/BoundEvent.h"
#include "engine/input/PointerEvents.h"
#include "shell/views/View.h"

namespace engine {
class UIImage;
}

namespace VEXO {

class InventorySlotCounterView;
class InventorySlotSelectorView;
class ItemView;

/// One cell of a layer's grid. Emptying it also deselects it.
class InventorySlotView final : public View, public IDependencies, public IPointerClickHandler {
public:
    static void Describe(TypeBuilder<InventorySlotView>& type);

    Vec2i Slot() const { return slot; }
    // Only stores the position and moves nothing on screen. The layer looks slots up by it, so it
    // must be unique within the grid.
    void SetSlot(Vec2i position) { slot = position; }
    int Amount() const { return amount; }
    /// A negative amount counts as 0.
    void SetAmount(int value);
    bool Stackable() const { return stackable; }
    /// Only a stackable item shows its amount.
    void SetStackable(bool value);
    bool Collected() const { return collected; }
    // Swaps the empty and the collected image and shows the item view only when true. False also
    // deselects.
    void SetCollected(bool value);
    bool Selected() const { return selected; }
    void SetSelected(bool value);
    const Handle<ItemView>& GetItemView() const { return itemView; }
    // Replaces the link only. The new view follows the collected state from the next
    // `SetCollected` or `Refresh`.
    void SetItemView(ItemView* view);
    void Refresh();

    void OnPointerClick(const PointerEvent& event) override;

    void CheckDependencies() override;
    // Nothing is searched for, so the links have to be set beforehand.
    void RefreshDependencies() override {}

    Event<InventorySlotView&, const PointerEvent&> onTouched;
    BoundEvent<> onTouchedEvent;

private:
    void OnCreated() override;

    Handle<UIImage> slotEmptyImage;
    Handle<UIImage> slotCollectedImage;
    Handle<ItemView> itemView;
    Handle<InventorySlotCounterView> counterView;
    Handle<InventorySlotSelectorView> selectorView;
    // When true, the stored fields below are shown on creation.
    bool refreshAtStart = false;
    Vec2i slot{0};
    int amount = 0;
    bool stackable = false;
    bool collected = false;
    bool selected = false;
};

}  // namespace VEXO
