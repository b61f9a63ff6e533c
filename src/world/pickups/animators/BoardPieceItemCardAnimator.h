#pragma once

#include "world/pickups/BoardPieceItemAnimator.h"

namespace VEXO::Castellune {

class CardView;

/// Shows a new card large, turning over from where it lay, until the child taps it away into the inventory button.
class BoardPieceItemCardAnimator final : public BoardPieceItemAnimator {
public:
    static void Describe(TypeBuilder<BoardPieceItemCardAnimator>& type);

    Routine PickUp(Handle<BoardPieceItem> pieceItem) override;

private:
    void OnCreated() override;

    Routine GlideQuestionCardHome();
    Routine WaitForTap();

    Handle<Button> inventoryButton;
    Handle<CardView> newCardView;
    /// The card's back, found as "CardView/QuestionCardMove" below the view.
    Handle<Transform> newCardQuestionCard;
    Handle<Button> newCardAcknowledgeButton;
    Handle<Button> newCardOutsideButton;
    Asset<Audio::AudioEvent> audioCard;
    Asset<Audio::AudioEvent> audioInventoryGo;
    Asset<Audio::AudioEvent> audioInventoryBump;
};

}  // namespace VEXO::Castellune
