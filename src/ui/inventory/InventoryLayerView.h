// One layer of the inventory, as a grid of slots.
#pragma once

#include <vector>

#include "core/objects/IDependencies.h"
#include "shell/views/View.h"
#include "ui/inventory/InventorySlotView.h"
#include "world/items/Item.h"

namespace engine {
class GridLayout;
}

namespace VEXO {

class InventoryView;
class UIFader;

/// An operation on a slot that the grid does not have throws `ArgumentError`.
class InventoryLayerView : public View, public IDependencies {
public:
    static void Describe(TypeBuilder<InventoryLayerView>& type);

    const Handle<InventoryView>& GetInventory() const { return inventory; }
    void SetInventory(InventoryView* view);
    const Asset<ItemType>& GetItemType() const { return itemType; }
    void SetItemType(ItemType* value) { itemType = value; }
    const Handle<InventorySlotView>& SlotPrefab() const { return slotPrefab; }
    void SetSlotPrefab(InventorySlotView* prefab) { slotPrefab = prefab; }
    const Handle<UIFader>& Fader() const { return fader; }

    /// Null when no slot is selected.
    InventorySlotView* Selected() const { return selected; }
    /// A change raises the owner's `onSlotSelected`.
    void SetSelected(InventorySlotView* slot);

    /// Columns and rows.
    Vec2i Size() const { return size; }
    /// Adds and destroys slots to fit.
    void SetSize(Vec2i value);
    int SlotCount() const { return static_cast<int>(slots.size()); }
    /// These two give null when there is no such slot.
    InventorySlotView* GetSlot(Vec2i position) const;
    InventorySlotView* GetSlot(int index) const;
    bool ContainsSlot(Vec2i position) const { return GetSlot(position) != nullptr; }
    InventorySlotView& AddSlot(Vec2i position);
    /// The slot is destroyed at once; what is given back can be read until the frame ends.
    InventorySlotView& RemoveSlot(int index);
    InventorySlotView& RemoveSlot(Vec2i position);
    /// Start and stop listening to a slot's touches.
    void EnableSlot(InventorySlotView& slot);
    void DisableSlot(InventorySlotView& slot);
    void ShowSlot() {}

    void SetItem(const Item& item, Vec2i position, int amount);
    void SetItem(Vec2i position, int amount);
    void AddItem(Vec2i position, int amount);
    /// `amount` is what is left.
    void RemoveItem(Vec2i position, int amount) { SetItem(position, amount); }
    void DestroyItem(Vec2i position) { SetItem(position, 0); }
    void Clear();

    /// Finds the slots again, and numbers them row by row.
    void Refresh();
    void ResetScroll();

    void CheckDependencies() override;
    void RefreshDependencies() override;

protected:
    virtual void SetSlotItemView(const Item& item, ItemView& itemView);

private:
    void OnLoaded() override { RefreshDependencies(); }
    void OnCreated() override;
    /// The fader decides whether it shows.
    void OnStart() override {}

    void OnSlotTouched(InventorySlotView& slot, const PointerEvent& event);
    InventorySlotView& RequireSlot(Vec2i position) const;
    InventorySlotView& Discard(InventorySlotView& slot);
    void Fill(InventorySlotView& slot, int amount);
    GridLayout& Grid() const;

    Handle<InventoryView> inventory;
    Asset<ItemType> itemType;
    Handle<Transform> slotContainer;
    Handle<InventorySlotView> slotPrefab;
    Handle<UIFader> fader;
    bool refreshAtStart = false;
    Vec2i size{0};

    std::vector<Handle<InventorySlotView>> slots;
    Handle<InventorySlotView> selected;
};

}  // namespace VEXO
