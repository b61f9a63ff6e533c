#pragma once

#include "world/pickups/animators/FlightAnimator.h"

namespace VEXO {
class InventoryItemCounterView;
class InventorySystem;
}  // namespace VEXO

namespace VEXO::Castellune {

/// A crown pops up in a burst and flies into the crown counter. Its `waitTime` counts from the start of the appearance.
class BoardPieceItemCrownAnimator final : public FlightAnimator {
public:
    static void Describe(TypeBuilder<BoardPieceItemCrownAnimator>& type);

    BoardPieceItemCrownAnimator();

    Routine PickUp(Handle<BoardPieceItem> pieceItem) override;

private:
    Handle<InventorySystem> inventorySystem;
    Handle<InventoryItemCounterView> crownCounter;
    Handle<ParticleSystem> explosion;
    Vec3 appearExplosionOffset{0.0F};
    Asset<Audio::AudioEvent> audioCrown;
    Asset<Audio::AudioEvent> audioInventoryGo;
    Asset<Audio::AudioEvent> audioCrownCounter;
};

}  // namespace VEXO::Castellune
