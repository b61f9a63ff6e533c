#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "world/items/Item.h"

namespace VEXO {

/// Every item and item type of the game, found by name. Refusals throw `ArgumentError`.
class ItemDataBase : public DataAsset {
public:
    static void Describe(TypeBuilder<ItemDataBase>& type);

    const std::vector<Asset<Item>>& Items() const { return items; }
    const std::vector<Asset<ItemType>>& ItemTypes() const { return itemTypes; }
    /// Items that were taken out of the game: a save that still names one is not at fault.
    std::vector<std::string>& DeletedItems() { return deletedItems; }

    /// Throws `KeyNotFoundError` for a name that `ContainsItem` does not know.
    const Asset<Item>& GetItem(std::string_view itemName) const;
    ItemType* GetItemType(std::string_view typeName) const;
    bool ContainsItem(const Item& item) const { return ContainsItem(item.name); }
    bool ContainsItem(std::string_view itemName) const { return itemMap.contains(itemName); }
    bool ContainsItemType(const ItemType& itemType) const;
    bool ContainsItemType(std::string_view typeName) const { return GetItemType(typeName) != nullptr; }

    void AddItem(Item& item);
    void RemoveItem(const Item& item);
    void AddItemType(ItemType& itemType);
    void RemoveItemType(const ItemType& itemType);
    /// The deleted names stay.
    void Clear();

private:
    void OnLoaded() override;

    std::map<std::string, Asset<Item>, std::less<>> itemMap;
    std::vector<Asset<Item>> items;
    std::vector<std::string> deletedItems;
    std::vector<Asset<ItemType>> itemTypes;
};

}  // namespace VEXO
