/*
 * Has the hand tap a cell near the hero until the hero's position changes. `OnStart` asks the
 * manager for the launch, and `SetupTuto` then notes the position that `Continue` compares with,
 * so it must run before any guarded step. The hand keeps its parent throughout, which is why
 * `EndTuto` only has to hide it.
 */
#include "guidance/tutorials/TutorialMovePiece.h"

#include "board/model/Board.h"
#include "board/pieces/BoardPiece.h"
#include "board/pieces/BoardPiecePlayer.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/scenes/Scenes.h"
#include "guidance/tutorials/TutoHand.h"
#include "guidance/tutorials/TutorialMgr.h"

namespace VEXO::Castellune::Tutorial {

namespace {

// Added to the hero's cell: from (10, 5, 0) the hand points at (8, 5, 0).
constexpr Vec3i StepToTeach{-2, 0, 0};

constexpr float OpeningPause = 1.0F;
constexpr float FadeInDuration = 0.1F;
constexpr float HandScale = 2.5F;
constexpr float GrowDuration = 0.75F;
constexpr int Taps = 3;
constexpr float PauseBetweenTaps = 0.75F;
constexpr float PauseAfterTaps = 2.0F;
constexpr float FadeOutDuration = 0.25F;

}  // namespace

void TutorialMovePiece::Describe(TypeBuilder<TutorialMovePiece>& type)
{
    type.Base<GestureTutorial>().Inject(&TutorialMovePiece::playerSystem);
}

TutorialMovePiece::TutorialMovePiece()
{
    waitForClickDuration = PauseAfterTaps;
}

void TutorialMovePiece::OnStart()
{
    if (!isComplete) {
        // The request is dropped if another lesson is running, and it is not repeated here. An
        // interactor cannot launch this lesson either, since it keeps the base's
        // `ConditionsAreInPlace`, which answers false.
        tutorialMgr->LaunchTuto(this);
    }
}

bool TutorialMovePiece::Continue()
{
    // Compared with a tolerance, so that rounding does not count as a move.
    const bool hasMoved = !Approximately(playerPiece->WorldPosition(), startPos);
    isComplete = isComplete || hasMoved;
    return !hasMoved;
}

Routine TutorialMovePiece::SetupTuto()
{
    playerPiece = Handle(playerSystem->Player())->GetBoardPiece();
    startPos = playerPiece->WorldPosition();
    const Handle board = Handle(GetScenes().FindFirst<Board>())->Root();
    // Placed once in world space, with no need to follow the hero, whose first move ends the
    // lesson.
    handTuto->transform().SetPosition(board->CellToWorldCentered(playerPiece->Cell() + StepToTeach));
    co_await NextFrame{};
}

Routine TutorialMovePiece::StartTuto()
{
    return Pause(OpeningPause);
}

Routine TutorialMovePiece::UpdateTuto()
{
    while (Continue()) {
        // Without this, later rounds would fade in at the 2.5 left by the one before, then snap to
        // zero to grow.
        handTuto->transform().SetLocalScale(Vec3(0.0F));
        co_await UpdateIterator(handTuto->Show(true, FadeInDuration));
        co_await UpdateIterator(handTuto->Scale(0.0F, HandScale, GrowDuration, Ease::BounceOut));
        for (int tap = 1; tap <= Taps; ++tap) {
            co_await UpdateIterator(handTuto->Click());
            // Taps 1 and 2 are followed by 0.75 s, and tap 3 by the longer rest that ends the
            // round.
            co_await Pause(tap < Taps ? PauseBetweenTaps : waitForClickDuration);
        }
        co_await UpdateIterator(handTuto->Show(false, FadeOutDuration));
    }
}

Routine TutorialMovePiece::EndTuto()
{
    // Also restores the idle sprite, which a fade alone would not do after a click cut short.
    handTuto->Hide();
    co_await TutorialBase::EndTuto();
}

}  // namespace VEXO::Castellune::Tutorial
