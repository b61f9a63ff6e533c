// The service through which everything reaches the current inventory.
#pragma once

#include <optional>
#include <vector>

#include "core/injection/ServiceInstaller.h"
#include "core/objects/IDependencies.h"
#include "world/inventory/Inventory.h"
#include "world/inventory/InventorySystemSettings.h"

namespace VEXO {

class InventorySystem final : public Component, public IDependencies {
public:
    using Settings = InventorySystemSettings;
    using InventoryDelegate = Event<Inventory*>;
    using InventoryLayerDelegate = Event<Inventory*, ItemType*>;
    /// With the entry's slot and amount.
    using InventoryItemDelegate = Event<Inventory*, Item*, Vec2i, int>;

    /// Before the savers, one of which restores the inventory that this installs.
    static constexpr int CreationOrder = -300;

    static void Describe(TypeBuilder<InventorySystem>& type);

    InventorySystem() { creationOrder = CreationOrder; }

    const Asset<Inventory>& GetInventory() const { return inventory; }
    /// Announces the change even when the inventory stays the same.
    void SetInventory(Inventory* value);
    /// Installs a copy.
    void CloneInventory(Inventory* original);
    Settings& Setting() const { return *settings; }

    /// Holds the amount events back until the end, so that nobody sees, or saves, half a trade. Beginning again drops
    /// what was held.
    void BeginTransaction() { transaction.emplace(); }
    /// Tells every held amount, even when a handler throws: that is logged.
    void EndTransaction();

    void CheckDependencies() override;
    void RefreshDependencies() override {}

    InventoryDelegate onInventorySet;
    InventoryDelegate onInventoryUnset;
    /// The installed inventory was restored from a save. That tells no entry of its changes, so whoever shows the
    /// inventory reads it anew.
    InventoryDelegate onInventoryRestored;
    InventoryLayerDelegate onLayerAdded;
    InventoryLayerDelegate onLayerRemoved;
    InventoryItemDelegate onItemAmounted;
    InventoryItemDelegate onItemSelected;
    InventoryItemDelegate onItemPositioned;
    InventoryItemDelegate onItemRemoved;

private:
    struct TransactionItem {
        Asset<Item> item;
        Vec2i slot;
        int amount;
    };

    void OnCreated() override;
    void OnSceneLoaded(const Scene& scene);
    void OnItemAmounted(Item* item, Vec2i slot, int amount);
    void Relay(Inventory::ItemDelegate& from, InventoryItemDelegate& to);

    Handle<Settings> settings;
    Asset<Inventory> inventory;
    std::optional<std::vector<TransactionItem>> transaction;
};

class InventorySystemInstaller final : public ServiceInstaller<InventorySystem> {
public:
    static void Describe(TypeBuilder<InventorySystemInstaller>& type);
};

}  // namespace VEXO
