#pragma once

#include "world/pickups/BoardPieceItemAnimator.h"

namespace VEXO::Castellune {

class Card;
class CardView;

/// Shows a new card large, turning over from where it lay, until the child taps it away into the inventory button.
/// There is one view, so cards that are found together take turns.
class BoardPieceItemCardAnimator final : public BoardPieceItemAnimator {
public:
    static void Describe(TypeBuilder<BoardPieceItemCardAnimator>& type);

    Routine PickUp(Handle<BoardPieceItem> pieceItem) override;

private:
    void OnCreated() override;

    Routine Present(Asset<Card> card, Vec3 foundAt, Task earlier);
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

    Task latestPresentation;
};

}  // namespace VEXO::Castellune
