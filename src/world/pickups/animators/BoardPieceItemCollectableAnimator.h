#pragma once

#include "world/pickups/animators/FlightAnimator.h"

namespace VEXO::Castellune {

/// A key or another find pops up on the screen and flies into the inventory button.
class BoardPieceItemCollectableAnimator final : public FlightAnimator {
public:
    static void Describe(TypeBuilder<BoardPieceItemCollectableAnimator>& type);

    Routine PickUp(Handle<BoardPieceItem> pieceItem) override;

private:
    Handle<Button> inventoryButton;
    Asset<Audio::AudioEvent> audioCollectable;
    /// For an item with "key" in its name.
    Asset<Audio::AudioEvent> audioKey;
    Asset<Audio::AudioEvent> audioInventoryGo;
    Asset<Audio::AudioEvent> audioInventoryBump;
};

}  // namespace VEXO::Castellune
