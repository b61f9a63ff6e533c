/*
 * Keeps items and item types in vectors that are sorted by name after an addition, with a map from
 * name to item beside the item vector. Only the vectors and the deleted names are described as
 * fields, so OnLoaded rebuilds the map from the item vector. AddItem, RemoveItem and Clear must
 * change vector and map together, because the lookups of items read the map alone.
 */
#include "world/items/ItemDataBase.h"

#include <algorithm>

#include "engine/reflection/TypeBuilder.h"

namespace VEXO {

namespace {

constexpr auto AssetName = [](const auto& asset) -> const std::string& { return asset->name; };

}  // namespace

void ItemDataBase::Describe(TypeBuilder<ItemDataBase>& type)
{
    type.Base<DataAsset>()
        .Field("items", &ItemDataBase::items)
        .Field("deletedItems", &ItemDataBase::deletedItems)
        .Field("itemTypes", &ItemDataBase::itemTypes);
}

const Asset<Item>& ItemDataBase::GetItem(std::string_view itemName) const
{
    const auto found = itemMap.find(itemName);
    if (found == itemMap.end()) {
        throw KeyNotFoundError("The item " + std::string(itemName) + " is not in the database");
    }
    return found->second;
}

// Types have no map, so this walks the vector. An unknown name gives null here, where GetItem
// throws.
ItemType* ItemDataBase::GetItemType(std::string_view typeName) const
{
    const auto found = std::ranges::find(itemTypes, typeName, AssetName);
    return found != itemTypes.end() ? found->get() : nullptr;
}

bool ItemDataBase::ContainsItemType(const ItemType& itemType) const
{
    return std::ranges::any_of(itemTypes, [&](const auto& listed) { return listed == &itemType; });
}

void ItemDataBase::AddItem(Item& item)
{
    // Tested by name, so a second item with a listed name is refused even if it is another object.
    if (ContainsItem(item)) {
        throw ArgumentError("The item " + item.name + " is already in the database");
    }
    items.emplace_back(&item);
    std::ranges::sort(items, {}, AssetName);
    itemMap[item.name] = &item;
}

void ItemDataBase::RemoveItem(const Item& item)
{
    if (!ContainsItem(item)) {
        throw ArgumentError("The item " + item.name + "is not in the database");
    }
    // Matches by name as well, which keeps the vector in step with the map entry erased below.
    std::erase_if(items, [&](const auto& listed) { return listed->name == item.name; });
    itemMap.erase(item.name);
}

void ItemDataBase::AddItemType(ItemType& itemType)
{
    if (ContainsItemType(itemType)) {
        throw ArgumentError("The itemType " + itemType.name + " is already in the database");
    }
    itemTypes.emplace_back(&itemType);
    std::ranges::sort(itemTypes, {}, AssetName);
}

void ItemDataBase::RemoveItemType(const ItemType& itemType)
{
    // The count of erased entries doubles as the membership test: zero means that this very object
    // was not listed.
    if (std::erase_if(itemTypes, [&](const auto& listed) { return listed == &itemType; }) == 0) {
        throw ArgumentError("The itemType " + itemType.name + " is not in the database");
    }
}

void ItemDataBase::Clear()
{
    items.clear();
    itemTypes.clear();
    itemMap.clear();
}

void ItemDataBase::OnLoaded()
{
    // Emptied first so that names from before the load do not linger. If two items share a name,
    // the later one in the vector is found.
    itemMap.clear();
    for (const Asset<Item>& item : items) {
        itemMap[item->name] = item;
    }
}

}  // namespace VEXO
