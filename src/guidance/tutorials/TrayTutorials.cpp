/*
 * Flies the hand from the view to a piece's entry in the tray and taps there, round after round,
 * until the hero has become that piece. `SetupTuto` has to run first, as it finds the entry and
 * hangs the hand under the camera. `PointAtTrayUntilSwitched` then plays the rounds, and `Cancel`,
 * which `EndTuto` also calls, gives the hand back. The king's and the rook's lessons share all
 * this and differ in their timing and in what completes them.
 */
#include "guidance/tutorials/TrayTutorials.h"

#include "board/pieces/BoardPiece.h"
#include "board/pieces/BoardPiecePlayer.h"
#include "engine/base/Text.h"
#include "engine/graphics/Camera.h"
#include "engine/reflection/TypeBuilder.h"
#include "guidance/tutorials/TutoHand.h"
#include "guidance/tutorials/TutorialMgr.h"
#include "ui/tray/ChessPieceMenuView.h"
#include "world/inventory/InventorySystem.h"
#include "world/items/ChessPiece.h"

namespace VEXO::Castellune::Tutorial {

namespace {

/// Seen from the camera.
constexpr Vec3 TakeOffPoint{0.0F, 2.0F, 1.0F};

constexpr float GrowDuration = 0.75F;
constexpr float PauseBeforeFlight = 0.5F;
constexpr float LandedScale = 2.0F;
constexpr float ShrinkDuration = 0.75F;
constexpr float PauseAfterFlight = 0.1F;
constexpr int Taps = 4;
constexpr float PauseAfterTap = 0.5F;
constexpr float FadeOutDuration = 0.5F;
constexpr float PauseBetweenRounds = 5.0F;

Transform& CameraTransform()
{
    return Handle(Camera::Main())->transform();
}

}  // namespace

void TrayTutorial::Describe(TypeBuilder<TrayTutorial>& type)
{
    type.Base<GestureTutorial>()
        .Inject(&TrayTutorial::inventorySystem)
        .Inject(&TrayTutorial::playerSystem)
        .Inject(&TrayTutorial::chessPieceMenu);
}

TrayTutorial::TrayTutorial()
{
    // The base class starts this at 0, which would let the rounds follow each other without a
    // rest.
    waitForClickDuration = PauseBetweenRounds;
}

bool TrayTutorial::ConditionsAreInPlace()
{
    return inventorySystem->GetInventory()->GetHeldAmount(piece) > 0 && !HasSwitched();
}

Routine TrayTutorial::SetupTuto()
{
    pieceView = chessPieceMenu->GetChessPieceView(piece->Id());
    // Like the tray, the hand must stay put on the screen while the hero walks on.
    handTuto->object().SetParent(&CameraTransform().object());
    // Has to follow the change of parent: `TakeOffPoint` is a local position, and would otherwise
    // be taken relative to the old one.
    ResetHand();
    co_await NextFrame{};
}

Routine TrayTutorial::PointAtTrayUntilSwitched(Gesture gesture)
{
    while (Continue()) {
        co_await UpdateIterator(handTuto->Show(true, gesture.fadeInDuration));
        co_await UpdateIterator(handTuto->Scale(0.0F, gesture.scale, GrowDuration, Ease::BounceOut));
        co_await Pause(PauseBeforeFlight);

        // Started rather than awaited, so that the hand shrinks while it flies. In the king's
        // lesson the flight and the pause after it last 0.6 s, so the 0.75 s shrink runs 0.15 s
        // into the first tap.
        Start(handTuto->Scale(LandedScale, ShrinkDuration, Ease::QuadIn));
        // In the camera's space, because the hand is its child and `MoveTo` is told to move
        // locally. The entry's depth is dropped there, so the hand keeps its z of 1.
        const Vec3 entry = CameraTransform().ToLocal(pieceView->transform().Position());
        co_await UpdateIterator(handTuto->MoveTo(entry, gesture.flightDuration, Ease::QuadIn, true));
        co_await Pause(PauseAfterFlight);

        for (int tap = 0; tap < Taps; ++tap) {
            co_await UpdateIterator(handTuto->Click());
            co_await Pause(PauseAfterTap);
        }
        co_await UpdateIterator(handTuto->Show(false, FadeOutDuration));
        // Done while the hand is faded out, so the jump back is not seen, and the next round grows
        // from zero again.
        ResetHand();
        co_await Pause(waitForClickDuration);
    }
}

Routine TrayTutorial::EndTuto()
{
    Cancel();
    co_await TutorialBase::EndTuto();
}

void TrayTutorial::Cancel()
{
    // Comes first, since a shrink still running could overwrite the scale that `TakeHandBack`
    // restores.
    StopAllRoutines();
    tutorialMgr->TakeHandBack();
}

BoardPiece& TrayTutorial::Hero() const
{
    return *Handle(Handle(playerSystem->Player())->GetBoardPiece());
}

bool TrayTutorial::HasSwitched() const
{
    // Only the hero's name is lowered, so the piece's id must be in lower case already: an id of
    // "King" would never match.
    return ToLower(Hero().PieceName()) == piece->Id();
}

void TrayTutorial::ResetHand()
{
    handTuto->transform().SetLocalPosition(TakeOffPoint);
    handTuto->transform().SetLocalScale(Vec3(0.0F));
}

void TutorialKingBeach::Describe(TypeBuilder<TutorialKingBeach>& type)
{
    type.Base<TrayTutorial>()
        .Field("kingPiece", &TutorialKingBeach::piece)
        .Field("timeToWait", &TutorialKingBeach::timeToWait);
}

bool TutorialKingBeach::Continue2()
{
    const bool hasArrived = Hero().Cell().y >= GoalRow;
    // Once set it stays set, even if the hero walks back from row 42 to 41.
    isComplete = isComplete || hasArrived;
    return !hasArrived;
}

Routine TutorialKingBeach::UpdateTuto()
{
    constexpr Gesture Brisk{.fadeInDuration = 0.1F, .scale = 3.0F, .flightDuration = 0.5F};
    // If the hero switches during this wait, it is cut short and the loop of gestures is not
    // entered, so the hand never appears.
    co_await Pause(timeToWait);
    co_await PointAtTrayUntilSwitched(Brisk);
    // The hand is gone by now, but the lesson is still the manager's current one, so no other can
    // launch until the hero arrives or this one is aborted.
    while (Continue2()) {
        co_await NextFrame{};
    }
}

void TutorialRookBeach::Describe(TypeBuilder<TutorialRookBeach>& type)
{
    type.Base<TrayTutorial>().Field("rookPiece", &TutorialRookBeach::piece);
}

bool TutorialRookBeach::Continue()
{
    const bool hasSwitched = HasSwitched();
    // `UpdateIterator` asks `Continue` at each wait, so the lesson is marked complete in the
    // middle of a round, not at its end.
    isComplete = isComplete || hasSwitched;
    return !hasSwitched;
}

Routine TutorialRookBeach::UpdateTuto()
{
    return PointAtTrayUntilSwitched({.fadeInDuration = 0.2F, .scale = 2.5F, .flightDuration = 0.75F});
}

}  // namespace VEXO::Castellune::Tutorial
