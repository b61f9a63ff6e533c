// The inventory screen's tabs, and the grid that each of them shows.
#pragma once

#include <vector>

#include "ui/inventory/InventoryLayerTabView.h"
#include "ui/inventory/InventoryLayerView.h"

namespace VEXO {

struct InventoryLayerPrefabEntry {
    static void Describe(TypeBuilder<InventoryLayerPrefabEntry>& type);

    Asset<ItemType> itemType;
    Handle<InventoryLayerView> layerViewPrefab;
};

class InventoryView final : public View, public IDependencies {
public:
    static void Describe(TypeBuilder<InventoryView>& type);

    /// Where content selects none, the first tab is.
    InventoryLayerTabView* LayerTabSelected() const { return layerTabSelected; }
    /// Fades over to the tab's grid, and raises nothing.
    void SetLayerTabSelected(InventoryLayerTabView* tab);

    /// These three give null when there is none.
    InventoryLayerView* GetSelectedLayer() const;
    InventoryLayerView* GetLayerPrefab(const ItemType* itemType) const;
    InventoryLayerTabView* GetLayerTab(const ItemType* itemType) const;
    bool SupportsLayer(const ItemType* itemType) const { return GetLayerPrefab(itemType) != nullptr; }
    bool ContainsLayer(const ItemType* itemType) const { return FindLayer(itemType) != nullptr; }
    /// Throws `InvalidOperationError` when there is none.
    InventoryLayerView& GetLayer(const ItemType* itemType) const;

    /// Makes a grid and its tab. Throws `ArgumentError` without a template, or when the type has a grid.
    InventoryLayerView& AddLayer(ItemType* itemType);
    /// Forgets a grid and its tab, and leaves their objects in place.
    void RemoveLayer(const ItemType* itemType);
    /// Empties every slot.
    void Clear();
    /// Finds the grids and tabs again, and shows the selected ones at once.
    void Refresh();
    void RefreshLayerTabViews();

    void CheckDependencies() override;
    void RefreshDependencies() override {}

    Event<InventorySlotView&, ItemType*> onSlotTouched;
    /// The slot is null when the selection has ended.
    Event<InventorySlotView*, ItemType*> onSlotSelected;
    /// Raised when the player touches a tab other than the selected one.
    Event<InventoryLayerTabView&, ItemType*> onLayerTabSelection;

private:
    void OnCreated() override;
    void OnUpdate() override;

    void OnTabTouched(InventoryLayerTabView& tab);
    InventoryLayerView* FindLayer(const ItemType* itemType) const;
    bool IsSelected(const InventoryLayerView& layer) const;
    void ShowSelectionAtOnce();

    Handle<Transform> layerContainer;
    Handle<Transform> layerTabContainer;
    Handle<InventoryLayerTabView> layerTabPrefab;
    std::vector<InventoryLayerPrefabEntry> layerPrefabs;
    Handle<Transform> layerTabSlider;
    float layerTabSliderSmoothTime = 0.5F;
    Handle<InventoryLayerTabView> layerTabSelected;
    /// Content may fill these; nothing raises them.
    BoundEvent<> onSlotTouchedEvent;
    BoundEvent<> onSlotSelectedEvent;
    BoundEvent<> onLayerTabSelectionEvent;

    std::vector<Handle<InventoryLayerView>> layers;
    std::vector<Handle<InventoryLayerTabView>> layerTabs;
    Vec3 layerTabSliderVelocity{0.0F};
};

}  // namespace VEXO
