/*
 * Declares the coin animator with its links to the inventory and the counter, and the timings,
 * easings and offsets that shape the jump. The values below are defaults for fields that Describe
 * registers by name.
 */
#pragma once

#include "core/easing/Ease.h"
#include "world/pickups/BoardPieceItemAnimator.h"

namespace VEXO {
class InventoryItemCounterView;
class InventorySystem;
}  // namespace VEXO

namespace VEXO::Castellune {

/// The coin's own "BodyRoot" jumps, bursts and shrinks away while the counter goes up.
class BoardPieceItemCoinAnimator final : public BoardPieceItemAnimator {
public:
    static void Describe(TypeBuilder<BoardPieceItemCoinAnimator>& type);

    Routine PickUp(Handle<BoardPieceItem> pieceItem) override;

private:
    Handle<InventorySystem> inventorySystem;
    Handle<InventoryItemCounterView> coins;
    Handle<ParticleSystem> explosion;
    Asset<Audio::AudioEvent> audioCoin;
    Asset<Audio::AudioEvent> audioGoTo;

    float appearTime = 0.15F;
    // Multiplies the body's scale at pickup, so a body at 1 grows to 1.6.
    float appearScaleFactor = 1.6F;
    Ease appearScaleEase = Ease::ExpoOut;
    Ease appearMoveEase = Ease::ExpoOut;
    Vec3 appearOffset{0.0F, 1.0F, 0.0F};
    Vec3 explosionOffset{0.0F, 0.1F, 0.0F};
    float waitTime = 0.1F;
    float disappearTime = 0.1F;
};

}  // namespace VEXO::Castellune
