/*
 * Brings the held amount of one kind of chess piece up to what the level needs.
 * AddPiecesIfJailsAreOpen works out the target and the kind from the jails, and ChangeAmount adds
 * what is lacking and updates the piece's tray entry if there is one.
 */
#include "world/inventory/RestorePieceLoss.h"

#include "engine/reflection/TypeBuilder.h"
#include "ui/tray/ChessPieceMenuView.h"
#include "ui/tray/ChessPieceView.h"
#include "world/inventory/InventorySystem.h"
#include "world/items/ChessPiece.h"
#include "world/pickups/BoardPieceItem.h"
#include "world/trading/BoardJail.h"

namespace VEXO::Castellune {

void RestorePieceLoss::Describe(TypeBuilder<RestorePieceLoss>& type)
{
    type.Base<Component>()
        .Inject(&RestorePieceLoss::inventorySystem)
        .Inject(&RestorePieceLoss::chessPieceMenuView)
        .Field("minPieceCountAtLevelStart", &RestorePieceLoss::minPieceCountAtLevelStart)
        .Field("jailDoors", &RestorePieceLoss::jailDoors);
}

void RestorePieceLoss::AddPiecesIfJailsAreOpen()
{
    int total = minPieceCountAtLevelStart;
    Asset<Item> kind;
    for (const Handle<BoardJail>& jail : jailDoors) {
        const Asset<Item>& captive = jail->PieceItem()->GetItem();
        if (kind && kind != captive) {
            throw InvalidOperationError("Multiple piecess but of different types " + kind->name + " " + captive->name);
        }
        kind = captive;
        // A closed jail adds nothing but still takes part in the check of the kind. With a minimum
        // of 2 and two of three jails open, the target is 4.
        total += jail->Open() ? 1 : 0;
    }
    ChangeAmount(total, kind.As<ChessPiece>());
}

void RestorePieceLoss::ChangeAmount(int amount, ChessPiece* piece)
{
    Inventory& inventory = *inventorySystem->GetInventory();
    const int lacking = amount - inventory.GetHeldAmount(piece);
    if (lacking <= 0) {
        return;
    }
    inventory.AddItem(piece, lacking);
    if (ChessPieceView* entry = chessPieceMenuView->GetChessPieceView(piece->Id())) {
        // The entry gets the whole target and not the difference: with a target of 4 and 1 held, 3
        // are added and 4 is shown.
        entry->SetAmount(amount);
        entry->SetVisible(true);
    }
}

}  // namespace VEXO::Castellune
