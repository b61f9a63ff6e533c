/*
 * Puts the chosen outfit on, lets the figures cheer about it, and shows a figure for each piece
 * entry that is owned. Outfits arrive through SetItem, which hands them to the outfitter and
 * starts Cheer. Ownership arrives through the inventory's events, which end in ShowPiece, where
 * the figure is found by the name of its stand.
 */
#include "ui/inventory/OutfitViewer.h"

#include "board/chess/ChessPieceKinds.h"
#include "engine/reflection/TypeBuilder.h"
#include "presentation/animators/ChessPieceAnimator.h"
#include "shell/audio/AudioEvent.h"
#include "shell/audio/AudioSystem.h"
#include "ui/inventory/MenuChessPieceView.h"
#include "world/inventory/InventorySystem.h"
#include "world/outfits/BoardPieceOutfitterSystem.h"

namespace VEXO::Castellune {

namespace {

// Layers are looked up by one name and item types compared by another, so both have to match the
// content.
constexpr std::string_view PieceLayerName = "ChessPieces";
constexpr std::string_view PieceTypeName = "ChessPieceItemType";

}  // namespace

void OutfitViewer::Describe(TypeBuilder<OutfitViewer>& type)
{
    type.Base<InventoryItemTypeViewer>()
        .Inject(&OutfitViewer::audioSystem)
        .Inject(&OutfitViewer::outfitterSystem)
        .Inject(&OutfitViewer::inventorySystem)
        .Field("animators", &OutfitViewer::animators)
        .Field("happyDuration", &OutfitViewer::happyDuration)
        .Field("happyAudio", &OutfitViewer::happyAudio);
}

void OutfitViewer::SetItem(Item* value)
{
    // Compared before the base class takes the new value, since afterwards the two could no longer
    // be told apart.
    const bool changed = item != value;
    InventoryItemTypeViewer::SetItem(value);
    if (value == nullptr) {
        return;
    }
    // The cast is to a reference, so an item that is no Outfit throws std::bad_cast. The outfit is
    // put on even when the item is the same, and only the cheer depends on a change.
    outfitterSystem->SetOutfit(&dynamic_cast<Outfit&>(*value));
    if (changed && object().IsActiveInHierarchy()) {
        // Ends a cheer still under way, whose closing SetHappy(false) would cut the new one short.
        // With a duration of 1 second and a second outfit after 0.6, the figures would calm down
        // 0.4 seconds into the second cheer.
        StopAllRoutines();
        Start(Cheer());
    }
}

void OutfitViewer::OnCreated()
{
    inventorySystem->onInventorySet.Add(this, [this](Inventory*) { ShowOwnedPieces(); });
    // An amount that falls to 0 hides the figure, and a later rise shows it again.
    inventorySystem->onItemAmounted.Add(this, [this](Inventory*, Item* changed, Vec2i, int amount) {
        if (changed->GetItemType()->name == PieceTypeName) {
            ShowPiece(*changed, amount > 0);
        }
    });
}

void OutfitViewer::OnStart()
{
    InventoryItemTypeViewer::OnStart();
    ShowOwnedPieces();  // A save restored before this start told nobody.
    inventorySystem->onInventoryRestored.Add(this, [this](Inventory*) { ShowOwnedPieces(); });
}

Routine OutfitViewer::Cheer()
{
    co_await NextFrame{};
    SetHappy(true);
    // The sound belongs to the stand, so each visible figure adds its own, and figures of pieces
    // not owned stay silent.
    for (const auto& figure : animators) {
        const auto* stand = figure->GetComponentInParent<MenuChessPieceView>(Search::IncludeInactive);
        if (figure->object().IsActiveInHierarchy() && stand != nullptr && stand->TriggerAudio()) {
            audioSystem->PlayEventAtCamera(stand->TriggerAudio());
        }
    }
    co_await Seconds(happyDuration);
    SetHappy(false);
}

// Also called when the panel is enabled or disabled, so a cheer broken off by hiding the panel
// leaves no figure happy.
void OutfitViewer::SetHappy(bool happy)
{
    for (const auto& figure : animators) {
        if (figure) {
            figure->SetHappy(happy);
        }
    }
}

void OutfitViewer::ShowOwnedPieces()
{
    const Inventory* inventory = inventorySystem->GetInventory();
    if (inventory == nullptr || !inventory->ContainsLayer(PieceLayerName)) {
        return;
    }
    // Only kinds that have an entry are touched. A kind without one keeps the state its figure
    // had.
    for (const auto& entry : inventory->GetInventoryItems(PieceLayerName)) {
        ShowPiece(*entry->GetItem(), entry->Amount() > 0);
    }
}

// Only the figure is switched, never the stand. The searches include inactive objects, because a
// hidden figure must be found again when its piece is gained. Without a stand of that name nothing
// happens, and the first match ends the search.
void OutfitViewer::ShowPiece(const Item& piece, bool owned)
{
    const std::string kindName = NameOf(ChessUtils::ExtractPieceEnum(piece.name));
    for (const MenuChessPieceView* stand : GetComponentsInChildren<MenuChessPieceView>(Search::IncludeInactive)) {
        if (stand->object().name != kindName) {
            continue;
        }
        if (const auto* figure = stand->GetComponentInChildren<ChessPieceAnimator>(Search::IncludeInactive)) {
            figure->object().SetActive(owned);
        }
        return;
    }
}

}  // namespace VEXO::Castellune
