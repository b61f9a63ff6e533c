// The inventory screen's detail area: a panel for each item type, of which one shows at a time.
#pragma once

#include <vector>

#include "core/objects/IDependencies.h"
#include "shell/views/View.h"
#include "world/items/Item.h"

namespace VEXO {

/// The base of the panels.
class InventoryItemTypeViewer : public View, public IDependencies {
public:
    static void Describe(TypeBuilder<InventoryItemTypeViewer>& type);

    const Asset<ItemType>& GetItemType() const { return itemType; }
    const Asset<Item>& GetItem() const { return item; }
    /// Null shows nothing.
    virtual void SetItem(Item* value) { item = value; }
    void Refresh() { SetItem(item); }

    void CheckDependencies() override;
    void RefreshDependencies() override {}

protected:
    /// Leaves the showing and hiding to the detail area.
    void OnStart() override;

    Asset<ItemType> itemType;
    Asset<Item> item;
};

/// Showing and hiding it shows and hides the current panel; its own object stays as it is.
class InventoryItemViewer final : public View {
public:
    static void Describe(TypeBuilder<InventoryItemViewer>& type);

    const Asset<ItemType>& CurrentItemType() const { return currentItemType; }
    void SetCurrentItemType(ItemType* itemType);
    /// Throws `ArgumentError` for a type without a panel.
    void SetCurrentItemForType(const ItemType* itemType, Item* item);
    Item* GetCurrentItemForType(const ItemType* itemType) const;
    void Refresh();

private:
    void OnLoaded() override;
    void OnAnimateVisible(bool value) override;

    InventoryItemTypeViewer* FindViewer(const ItemType* itemType) const;

    std::vector<Handle<InventoryItemTypeViewer>> itemTypeViewers;
    Asset<ItemType> currentItemType;
};

}  // namespace VEXO
