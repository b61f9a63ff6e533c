/*
 * Holds the current inventory and passes its item events on, so that listeners subscribe here once
 * and go on hearing whichever inventory is installed. SetInventory moves the subscriptions from
 * the old inventory to the new one and announces both steps. During a transaction amount events
 * are collected and told at its end, while positions, selections and removals still go through at
 * once. The settings decide which inventory is installed at creation and on debug scene loads, and
 * whether it is a clone.
 */
#include "world/inventory/InventorySystem.h"

#include <algorithm>
#include <utility>

#include "engine/base/Log.h"
#include "engine/content/Resources.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/scenes/Scenes.h"

namespace VEXO {

void InventorySystem::Describe(TypeBuilder<InventorySystem>& type)
{
    type.Base<Component>().Inject(&InventorySystem::settings).Property("Inventory", &InventorySystem::GetInventory);
}

void InventorySystem::SetInventory(Inventory* value)
{
    // This also runs when value is the inventory already installed. Without the removals, the
    // subscriptions below would be added a second time and each change told twice.
    if (inventory) {
        inventory->onItemAmounted.Remove(this);
        inventory->onItemPositioned.Remove(this);
        inventory->onItemSelected.Remove(this);
        inventory->onItemRemoved.Remove(this);
        onInventoryUnset.Raise(inventory);
    }
    inventory = value;
    if (!inventory) {
        return;
    }
    // Initialize comes before the subscriptions, so item events raised during it are not passed
    // on. onInventorySet comes last, when the relays already work.
    inventory->Initialize();
    inventory->onItemAmounted.Add(this, &InventorySystem::OnItemAmounted);
    Relay(inventory->onItemPositioned, onItemPositioned);
    Relay(inventory->onItemSelected, onItemSelected);
    Relay(inventory->onItemRemoved, onItemRemoved);
    onInventorySet.Raise(inventory);
}

void InventorySystem::CloneInventory(Inventory* original)
{
    if (original == nullptr) {
        throw ArgumentError("Inventory is null");
    }
    const Asset<Inventory> clone = GetResources().Clone(Asset<Inventory>(original));
    clone->name = original->name + " (Clone)";
    SetInventory(clone);
}

void InventorySystem::EndTransaction()
{
    // Closed first, so that what the handlers change is told at once.
    const auto held = std::exchange(transaction, std::nullopt);
    if (!held) {
        return;
    }
    // The trade is done by now: a handler that fails must not keep the others from hearing of the amounts after it.
    for (const TransactionItem& change : *held) {
        Log::Guard([&] { onItemAmounted.Raise(inventory, change.item, change.slot, change.amount); });
    }
}

void InventorySystem::CheckDependencies()
{
    RequireLink(settings->inventoryOnAwake, "inventory not found in ", *this);
}

void InventorySystem::OnCreated()
{
    CheckDependencies();
    // In debug mode a clone is installed only if there is no inventory yet; outside it, only when
    // saveDuringPlay is off.
    if (settings->debugMode ? !inventory : !settings->saveDuringPlay) {
        CloneInventory(settings->inventoryOnAwake);
    }
    if (settings->debugMode) {
        GetScenes().sceneLoaded.Add(this, [this](Scene& scene, LoadSceneMode) { OnSceneLoaded(scene); });
    }
}

void InventorySystem::OnSceneLoaded(const Scene& scene)
{
    const auto& mappings = settings->debugSceneMappings;
    // The first mapping that names the scene wins, and a scene without one leaves the inventory as
    // it is.
    const auto mapping =
        std::ranges::find_if(mappings, [&](const auto& each) { return each.scene.SceneName() == scene.Name(); });
    if (mapping == mappings.end()) {
        return;
    }
    if (settings->saveDuringPlay) {
        SetInventory(mapping->inventory);
    } else {
        CloneInventory(mapping->inventory);
    }
}

void InventorySystem::OnItemAmounted(Item* item, Vec2i slot, int amount)
{
    if (!transaction) {
        onItemAmounted.Raise(inventory, item, slot, amount);
    } else if (onItemAmounted.HasSubscribers()) {
        // Changes made while nobody listens are not held, so a handler that subscribes later in
        // the transaction does not hear of them.
        transaction->push_back({item, slot, amount});
    }
}

void InventorySystem::Relay(Inventory::ItemDelegate& from, InventoryItemDelegate& to)
{
    // Added under this as owner, which is how SetInventory removes it again. The target is
    // captured by reference and must be an event that lives as long as this system, as its own
    // members do.
    from.Add(this, [this, &to](Item* item, Vec2i slot, int amount) { to.Raise(inventory, item, slot, amount); });
}

void InventorySystemInstaller::Describe(TypeBuilder<InventorySystemInstaller>& type)
{
    type.Base<Installer>().Field("inventory", &InventorySystemInstaller::service);
}

}  // namespace VEXO
