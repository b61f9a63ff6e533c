#pragma once

#include "world/pickups/animators/FlightAnimator.h"

namespace VEXO {
class InventoryMenuView;
class InventorySystem;
}  // namespace VEXO

namespace VEXO::Castellune {

/// An outfit flies into the inventory button; the inventory then opens on its slot, which puts it on, and stays open.
class BoardPieceItemOutfitAnimator final : public FlightAnimator {
public:
    static void Describe(TypeBuilder<BoardPieceItemOutfitAnimator>& type);

    Routine PickUp(Handle<BoardPieceItem> pieceItem) override;

private:
    Routine Celebrate(Asset<Item> outfit);
    void ThrowConfetti() const;

    Handle<InventorySystem> inventorySystem;
    Handle<InventoryMenuView> inventoryMenu;
    Handle<Button> inventoryButton;
    Handle<ParticleSystem> explosionPrefab;
    Asset<Audio::AudioEvent> audioOutfit;
    Asset<Audio::AudioEvent> audioInventoryGo;
    Asset<Audio::AudioEvent> audioInventoryBump;
};

}  // namespace VEXO::Castellune
