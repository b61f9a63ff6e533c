/*
 * Copies the held amount of each inventory item of one configured type into that item's tray
 * entry. Initialize makes a whole pass without animation, so it can run again at any time and
 * simply overwrites what the entries show. It runs when the scene starts, after each restore of
 * the inventory and, in debug mode, also whenever an inventory is set.
 */
#include "ui/tray/ChessPieceMenuViewSystem.h"

#include "engine/reflection/TypeBuilder.h"
#include "ui/tray/ChessPieceMenuView.h"
#include "world/inventory/InventorySystem.h"
#include "world/items/ChessPiece.h"

namespace VEXO::Castellune {

void ChessPieceMenuViewSystem::Describe(TypeBuilder<ChessPieceMenuViewSystem>& type)
{
    type.Base<Component>()
        .Inject(&ChessPieceMenuViewSystem::inventorySystem)
        .Inject(&ChessPieceMenuViewSystem::chessPieceMenuView)
        .Field("chessPieceType", &ChessPieceMenuViewSystem::chessPieceType);
}

void ChessPieceMenuViewSystem::OnCreated()
{
    if (inventorySystem->Setting().debugMode) {
        inventorySystem->onInventorySet.Add(this, [this](Inventory*) { Initialize(); });
    }
}

void ChessPieceMenuViewSystem::OnStart()
{
    // In debug mode too, since the inventory system has set its first inventory before anybody could listen.
    Initialize();
    inventorySystem->onInventoryRestored.Add(this, [this](Inventory*) { Initialize(); });
}

void ChessPieceMenuViewSystem::Initialize()
{
    const Inventory* inventory = inventorySystem->GetInventory();
    // Without an inventory the tray keeps its present state until a later event calls this again.
    if (inventory == nullptr) {
        return;
    }
    for (const Asset<Item>& item : inventory->GetItems(chessPieceType)) {
        const auto* piece = item.As<ChessPiece>();
        ChessPieceView* entry = piece != nullptr ? chessPieceMenuView->GetChessPieceView(piece->Id()) : nullptr;
        if (entry == nullptr) {
            Log::Error("The tray has no entry for " + item->name);
            continue;
        }
        const int amount = inventory->GetHeldAmount(item);
        // Three held pieces give a shown entry with count 3, and none gives a hidden entry with
        // count 0.
        entry->SetState(amount > 0, amount, false);
    }
}

}  // namespace VEXO::Castellune
