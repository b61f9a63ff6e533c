#pragma once

#include <vector>

#include "ui/inventory/InventoryItemViewer.h"

namespace VEXO {
class InventorySystem;
}

namespace VEXO::Audio {
class AudioEvent;
class AudioSystem;
}  // namespace VEXO::Audio

namespace VEXO::Castellune {

class BoardPieceAnimator;
class BoardPieceOutfitterSystem;

/// The panel in which the pieces that the child owns try the outfits on. Showing an outfit here puts it on. Each figure
/// lies below a `MenuChessPieceView` that is named after its kind.
class OutfitViewer final : public InventoryItemTypeViewer {
public:
    static void Describe(TypeBuilder<OutfitViewer>& type);

    /// Null leaves on what is worn.
    void SetItem(Item* value) override;

private:
    void OnCreated() override;
    void OnEnabled() override { SetHappy(false); }
    void OnStart() override;
    void OnDisabled() override { SetHappy(false); }

    Routine Cheer();
    void SetHappy(bool happy);
    void ShowOwnedPieces();
    void ShowPiece(const Item& piece, bool owned);

    Handle<VEXO::Audio::AudioSystem> audioSystem;
    Handle<BoardPieceOutfitterSystem> outfitterSystem;
    Handle<InventorySystem> inventorySystem;
    std::vector<Handle<BoardPieceAnimator>> animators;
    float happyDuration = 1.0F;
    Asset<VEXO::Audio::AudioEvent> happyAudio;
};

}  // namespace VEXO::Castellune
