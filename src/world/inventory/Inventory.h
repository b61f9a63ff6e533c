// What the child owns: one layer for each item type. Play works on a clone, so the asset itself never changes.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "world/inventory/InventoryLayer.h"

namespace VEXO {

class Inventory : public DataAsset {
public:
    /// The item, its entry's slot and the entry's amount.
    using ItemDelegate = Event<Item*, Vec2i, int>;
    /// The layer's item type and its size.
    using LayerDelegate = Event<ItemType*, Vec2i>;

    static void Describe(TypeBuilder<Inventory>& type);

    /// These throw when there is no such layer. An item's supported layer is that of its type; `GetLayer` wants one
    /// in which it has an entry.
    InventoryLayer& GetSupportedLayer(const Item* item) const;
    InventoryLayer& GetLayer(std::string_view layerName) const;
    InventoryLayer& GetLayer(const ItemType* itemType) const;
    InventoryLayer& GetLayer(const Item* item) const;
    bool ContainsLayer(std::string_view layerName) const { return FindLayer(layerName) != nullptr; }
    bool ContainsLayer(const ItemType* itemType) const { return FindLayer(itemType) != nullptr; }
    bool ContainsLayer(const Item* item) const { return FindLayer(item) != nullptr; }
    std::vector<Asset<ItemType>> SupportedLayers() const;
    Vec2i GetLayerSlots(const ItemType* layerType) const { return GetLayer(layerType).Slots(); }

    void AddLayer(std::string layerName, Vec2i slots, ItemType* itemType);
    void RemoveLayer(std::string_view layerName);
    void RemoveLayer(const ItemType* itemType);
    void ClearLayer(std::string_view layerName) { GetLayer(layerName).Clear(); }
    void ClearLayer(const ItemType* itemType) { GetLayer(itemType).Clear(); }

    /// These work on the item's supported layer, with its rules, events and errors.
    void AddItem(Item* item, int amount);
    void AddItem(Item* item, Vec2i slot, int amount);
    void RemoveItem(const Item* item, int amount);
    void RemoveItem(const Item* item, Vec2i slot, int amount);
    void DestroyItem(const Item* item);
    bool ContainsItem(const Item* item) const;
    /// May be `InventoryLayer::NoEntry`.
    int GetItemAmount(const Item* item) const;
    /// The same, with 0 for an item that has no entry.
    int GetHeldAmount(const Item* item) const;
    /// Without a position this only checks that the item is supported.
    void SelectItem(const Item* item) const { GetSupportedLayer(item); }
    void SelectItem(const Item* item, Vec2i position) { GetSupportedLayer(item).SelectItem(position); }
    /// Restores a saved entry, without an event.
    void InitializeItem(Item* item, Vec2i slot, int amount);

    /// For a missing entry these give null, or `InventoryLayer::SlotNotFound`.
    InventoryItem* GetInventoryItem(const Item* item) const;
    Vec2i GetItemSlot(const Item* item) const;
    Item* GetItem(const ItemType* itemType, Vec2i slot) const;
    Item* GetItem(std::string_view itemName) const;
    const InventoryEntries& GetInventoryItems(const ItemType* layerType) const;
    const InventoryEntries& GetInventoryItems(std::string_view layerName) const;
    std::vector<Asset<Item>> GetItems(const ItemType* layerType) const { return GetLayer(layerType).Items(); }
    std::vector<Asset<Item>> GetItems(std::string_view layerName) const { return GetLayer(layerName).Items(); }

    /// Makes the layers raise their events on this inventory.
    void Initialize();
    /// Sets every entry to 0, without an event.
    void ClearAmounts();
    /// Removes, without an event, the entries at 0 of items that may not rest at 0.
    void DropLeavingEntries();

    ItemDelegate onItemAmounted;
    ItemDelegate onItemPositioned;
    ItemDelegate onItemSelected;
    ItemDelegate onItemRemoved;
    LayerDelegate onLayerAdded;
    LayerDelegate onLayerRemoved;

private:
    void OnLoaded() override { Initialize(); }

    template <class Predicate>
    InventoryLayer* FirstLayer(Predicate matches) const;
    InventoryLayer* FindLayer(std::string_view layerName) const;
    InventoryLayer* FindLayer(const ItemType* itemType) const;
    InventoryLayer* FindLayer(const Item* item) const;
    void Remove(const InventoryLayer& layer);

    std::vector<std::shared_ptr<InventoryLayer>> layers;
};

}  // namespace VEXO
