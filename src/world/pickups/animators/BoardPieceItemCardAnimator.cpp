/*
 * Shows a found card on a large view, waits for the player's tap and then sends it to the
 * inventory button. PickUp hides the board item and starts Present, which runs the whole sequence:
 * the view opens while the question card glides in from the place of the find, WaitForTap holds it
 * open, and the button swells at the end. Presentations form a chain through latestPresentation,
 * so that cards found in quick succession use the one view in turn.
 */
#include "world/pickups/animators/BoardPieceItemCardAnimator.h"

#include "engine/base/Finally.h"
#include "engine/events/Promise.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/runtime/Time.h"
#include "engine/ui/Button.h"
#include "ui/cards/CardView.h"
#include "world/items/Card.h"
#include "world/pickups/BoardPieceItem.h"

namespace VEXO::Castellune {

namespace {

/// How long the hiding card takes to reach the inventory button.
constexpr float FlightTime = 0.85F;

}  // namespace

void BoardPieceItemCardAnimator::Describe(TypeBuilder<BoardPieceItemCardAnimator>& type)
{
    using Self = BoardPieceItemCardAnimator;
    type.Base<BoardPieceItemAnimator>()
        .Field("inventoryButton", &Self::inventoryButton)
        .Field("newCardView", &Self::newCardView)
        .Field("newCardQuestionCard", &Self::newCardQuestionCard)
        .Field("newCardAcknowledgeButton", &Self::newCardAcknowledgeButton)
        .Field("newCardOutsideButton", &Self::newCardOutsideButton)
        .Field("audioCard", &Self::audioCard)
        .Field("audioInventoryGo", &Self::audioInventoryGo)
        .Field("audioInventoryBump", &Self::audioInventoryBump);
}

void BoardPieceItemCardAnimator::OnCreated()
{
    RequireLink(newCardView, "no newCardView found in ", *this);
    newCardView->SetVisible(false);
    // A question card found below the view replaces the linked one; otherwise the link stays as it
    // was set.
    if (const SceneObject* questionCard = newCardView->object().Find("CardView/QuestionCardMove")) {
        newCardQuestionCard = &questionCard->transform();
    }
    RequireLink(newCardAcknowledgeButton, "no newCardAcknowledgeButton found in ", *this);
}

Routine BoardPieceItemCardAnimator::PickUp(Handle<BoardPieceItem> pieceItem)
{
    pieceItem->object().SetActive(false);
    pieceItem->transform().SetLocalScale(Vec3(1.0F));
    // The card and the position are read here, so Present does not need the board item. The old
    // task is handed over before the new one takes its place, which makes a second card wait for
    // the first.
    latestPresentation =
        Start(Present(pieceItem->GetItem().As<Card>(), pieceItem->transform().Position(), latestPresentation));
    co_await latestPresentation;
}

Routine BoardPieceItemCardAnimator::Present(Asset<Card> card, Vec3 foundAt, Task earlier)
{
    co_await earlier;
    newCardView->Show(*card);
    newCardQuestionCard->SetPosition(foundAt);

    const Task showing = Start(newCardView->AnimateVisibleAsync(true));
    Play(audioCard);
    co_await EndOfFrame{};
    newCardView->SetBody(card->Body());
    co_await GlideQuestionCardHome();
    co_await showing;
    newCardView->SetVisibleSilently(true);
    co_await WaitForTap();

    Start(newCardView->AnimateVisibleAsync(false));
    Play(audioInventoryGo);
    // The hiding was started without being awaited, so this wait alone decides when the view is
    // switched off.
    co_await Seconds(FlightTime);
    newCardView->object().SetActive(false);
    Play(audioInventoryBump);
    co_await Bump(inventoryButton);
}

Routine BoardPieceItemCardAnimator::GlideQuestionCardHome()
{
    // Each step starts from the current position, not from the first one, so the card nears home
    // well before progress reaches 1: with steps of 0.1 the remaining way is 90%, then 72%, then
    // 50.4%.
    for (float progress = 0.0F; progress < 1.0F;) {
        progress += Time::Delta();
        newCardQuestionCard->SetLocalPosition(Lerp(newCardQuestionCard->LocalPosition(), Vec3(0.0F), progress));
        co_await NextFrame{};
    }
}

Routine BoardPieceItemCardAnimator::WaitForTap()
{
    const Deferred tapped;
    std::vector<std::pair<Handle<Button>, Subscription>> listened;
    for (const Handle<Button>& button : {newCardAcknowledgeButton, newCardOutsideButton}) {
        if (button) {
            listened.emplace_back(button, button->onClick.Add(this, [tapped] { tapped.Resolve(); }));
        }
    }
    // Unsubscribes on an exception too, so that later taps do not reach the listeners of a
    // finished presentation.
    const Finally stopListening([listened] {
        for (const auto& [button, subscription] : listened) {
            if (button) {
                button->onClick.Remove(subscription);
            }
        }
    });
    while (!tapped.GetPromise().IsResolved()) {
        co_await NextFrame{};
    }
}

}  // namespace VEXO::Castellune
