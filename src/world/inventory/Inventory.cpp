/*
 * Routes calls about an item, an item type or a layer name to the matching layer, and leaves the
 * rules for slots and amounts to that layer. Calls that change an item pick the layer by the
 * item's type, while the search for an item's entry looks for a layer that already holds the item.
 * Layers raise their item events through a raw pointer back to the inventory, so `Initialize` has
 * to run on loaded layers before one of them changes an amount. Layer events are raised here,
 * after the list has changed.
 */
#include "world/inventory/Inventory.h"

#include <algorithm>

#include "engine/reflection/TypeBuilder.h"

namespace VEXO {

namespace {

std::string TypeName(const ItemType* itemType)
{
    return itemType != nullptr ? itemType->name : " null";
}

// Turns null into an exception before the item's type or name is read through the pointer.
const Item& Required(const Item* item)
{
    if (item == nullptr) {
        throw ArgumentError("The given item is null");
    }
    return *item;
}

// Takes the finished search, so that both lookups by item fail with the same message. A null
// `found` means that no layer matched.
InventoryLayer& LayerFor(const Item& item, InventoryLayer* found)
{
    if (found == nullptr) {
        throw InvalidOperationError("No layers support " + TypeName(item.GetItemType()) + " type for item " +
                                    item.name);
    }
    return *found;
}

}  // namespace

void Inventory::Describe(TypeBuilder<Inventory>& type)
{
    type.Base<DataAsset>().Field("layers", &Inventory::layers);
}

// Gives the first match in list order, or null. The method is const yet hands out a layer that can
// be changed, since the constness of the list does not reach through its shared pointers.
template <class Predicate>
InventoryLayer* Inventory::FirstLayer(Predicate matches) const
{
    const auto found = std::ranges::find_if(layers, [&](const auto& layer) { return matches(*layer); });
    return found != layers.end() ? found->get() : nullptr;
}

InventoryLayer* Inventory::FindLayer(std::string_view layerName) const
{
    return FirstLayer([&](const InventoryLayer& layer) { return layer.Name() == layerName; });
}

InventoryLayer* Inventory::FindLayer(const ItemType* itemType) const
{
    return FirstLayer([&](const InventoryLayer& layer) { return layer.GetItemType() == itemType; });
}

InventoryLayer* Inventory::FindLayer(const Item* item) const
{
    // A null item matches no layer, so `ContainsLayer` answers false for it instead of throwing.
    return FirstLayer([&](const InventoryLayer& layer) { return item != nullptr && layer.ContainsItem(*item); });
}

InventoryLayer& Inventory::GetSupportedLayer(const Item* item) const
{
    const Item& given = Required(item);
    return LayerFor(given, FindLayer(given.GetItemType()));
}

InventoryLayer& Inventory::GetLayer(std::string_view layerName) const
{
    if (InventoryLayer* layer = FindLayer(layerName)) {
        return *layer;
    }
    throw ArgumentError("No layers with name " + std::string(layerName));
}

InventoryLayer& Inventory::GetLayer(const ItemType* itemType) const
{
    if (InventoryLayer* layer = FindLayer(itemType)) {
        return *layer;
    }
    throw InvalidOperationError("No layers support " + TypeName(itemType) + " item type");
}

InventoryLayer& Inventory::GetLayer(const Item* item) const
{
    // The two arguments may be evaluated in either order. That works because `FindLayer` accepts
    // null, and `Required` then throws.
    return LayerFor(Required(item), FindLayer(item));
}

std::vector<Asset<ItemType>> Inventory::SupportedLayers() const
{
    std::vector<Asset<ItemType>> types;
    for (const auto& layer : layers) {
        types.push_back(layer->GetItemType());
    }
    return types;
}

void Inventory::AddLayer(std::string layerName, Vec2i slots, ItemType* itemType)
{
    // Name and type each serve as a key, and `FirstLayer` would not get past the first of two
    // equal ones. Both checks come before the name is moved into the new layer, as the messages
    // still need it.
    if (ContainsLayer(layerName)) {
        throw ArgumentError("Layer with name " + layerName + " is already contained");
    }
    if (ContainsLayer(itemType)) {
        throw ArgumentError("Layer with item type " + TypeName(itemType) + " is already contained");
    }
    layers.push_back(std::make_shared<InventoryLayer>(*this, std::move(layerName), slots, itemType));
    onLayerAdded.Raise(itemType, slots);
}

void Inventory::RemoveLayer(std::string_view layerName)
{
    if (!ContainsLayer(layerName)) {
        throw ArgumentError("Layer " + std::string(layerName) + " is not contained");
    }
    Remove(GetLayer(layerName));
}

void Inventory::RemoveLayer(const ItemType* itemType)
{
    if (!ContainsLayer(itemType)) {
        throw ArgumentError("Layer for item type " + TypeName(itemType) + " is not contained");
    }
    Remove(GetLayer(itemType));
}

void Inventory::Remove(const InventoryLayer& layer)
{
    // Copies, because the erase below can destroy the layer behind the reference while the event
    // still needs its type and size.
    const Asset<ItemType> itemType = layer.GetItemType();
    const Vec2i slots = layer.Slots();
    std::erase_if(layers, [&](const auto& listed) { return listed.get() == &layer; });
    onLayerRemoved.Raise(itemType, slots);
}

void Inventory::AddItem(Item* item, int amount)
{
    // The layer is looked up before the argument `*item` is evaluated, so a null item throws there
    // and is not dereferenced. The other forwarding calls rely on the same order.
    GetSupportedLayer(item).AddItem(*item, amount);
}

void Inventory::AddItem(Item* item, Vec2i slot, int amount)
{
    GetSupportedLayer(item).AddItem(*item, slot, amount);
}

void Inventory::RemoveItem(const Item* item, int amount)
{
    GetSupportedLayer(item).RemoveItem(*item, amount);
}

void Inventory::RemoveItem(const Item* item, Vec2i slot, int amount)
{
    GetSupportedLayer(item).RemoveItem(*item, slot, amount);
}

void Inventory::DestroyItem(const Item* item)
{
    GetSupportedLayer(item).DestroyItem(*item);
}

bool Inventory::ContainsItem(const Item* item) const
{
    // Throws when no layer supports the item's type, where `ContainsLayer` with the same item
    // gives false.
    return GetSupportedLayer(item).ContainsItem(*item);
}

int Inventory::GetItemAmount(const Item* item) const
{
    return GetSupportedLayer(item).GetItemAmount(*item);
}

int Inventory::GetHeldAmount(const Item* item) const
{
    // `NoEntry` is -1, so -1 becomes 0, while 0 and 4 stay as they are.
    return std::max(GetItemAmount(item), 0);
}

void Inventory::InitializeItem(Item* item, Vec2i slot, int amount)
{
    GetSupportedLayer(item).SetItem(*item, slot, amount);
}

InventoryItem* Inventory::GetInventoryItem(const Item* item) const
{
    const InventoryLayer* layer = FindLayer(item);
    return layer != nullptr ? layer->GetInventoryItem(*item) : nullptr;
}

Vec2i Inventory::GetItemSlot(const Item* item) const
{
    const InventoryItem* entry = GetInventoryItem(item);
    return entry != nullptr ? entry->Position() : InventoryLayer::SlotNotFound;
}

Item* Inventory::GetItem(const ItemType* itemType, Vec2i slot) const
{
    // Compares an entry's own position, not its footprint: an entry at (0, 0) that also covers (1,
    // 0) is not found through (1, 0).
    const InventoryItem* entry = GetLayer(itemType).GetInventoryItem(slot);
    return entry != nullptr ? entry->GetItem().get() : nullptr;
}

Item* Inventory::GetItem(std::string_view itemName) const
{
    // If several entries share the name, the first one in the earliest layer wins.
    for (const auto& layer : layers) {
        for (const auto& entry : layer->InventoryItems()) {
            if (entry->Name() == itemName) {
                return entry->GetItem();
            }
        }
    }
    return nullptr;
}

const InventoryEntries& Inventory::GetInventoryItems(const ItemType* layerType) const
{
    return GetLayer(layerType).InventoryItems();
}

const InventoryEntries& Inventory::GetInventoryItems(std::string_view layerName) const
{
    return GetLayer(layerName).InventoryItems();
}

void Inventory::Initialize()
{
    // The owner pointer is not among the fields that the layer describes and starts as null. An
    // event or `FullName` would dereference it.
    for (const auto& layer : layers) {
        layer->SetInventory(*this);
    }
}

void Inventory::ClearAmounts()
{
    // The entries stay with their slots and selection, so `InitializeItem` can write amounts back
    // into them.
    for (const auto& layer : layers) {
        layer->ClearAmounts();
    }
}

void Inventory::DropLeavingEntries()
{
    for (const auto& layer : layers) {
        layer->DropLeavingEntries();
    }
}

}  // namespace VEXO
