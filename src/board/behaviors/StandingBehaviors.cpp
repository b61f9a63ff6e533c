/*
 * Lets a piece spend its turn in place, by cheering or by switching its spikes. Neither routine
 * yields a `BoardMove`, so the turn ends without a move to record.
 */
#include "board/behaviors/StandingBehaviors.h"

#include "board/interactors/Spikes.h"
#include "board/pieces/BoardPiece.h"
#include "engine/reflection/TypeBuilder.h"
#include "presentation/animators/BoardPieceAnimator.h"

namespace VEXO::Castellune {

void BehaviorPrisoner::Describe(TypeBuilder<BehaviorPrisoner>& type)
{
    type.Base<BoardPieceBehaviorBase>();
}

Routine BehaviorPrisoner::ComputeBehavior(Handle<BoardPiece> piece, Handle<IBoard>)
{
    // Set before the wait, so the animator has the new state when the frame passes. Nothing here
    // resets it.
    Handle(piece->Animator())->SetHappy(true);
    co_await NextFrame{};
}

void BehaviorSpikes::Describe(TypeBuilder<BehaviorSpikes>& type)
{
    type.Base<BoardPieceBehaviorBase>().Field("peaks", &BehaviorSpikes::peaks);
}

void BehaviorSpikes::OnLoaded()
{
    FillFromChildren(peaks, *this);
}

Routine BehaviorSpikes::ComputeBehavior(Handle<BoardPiece>, Handle<IBoard>)
{
    // Flips the current state instead of counting turns, so a change made elsewhere simply shifts
    // the rhythm. `peaks` must be set by now.
    peaks->SetState(!peaks->PeakIsOut());
    co_return;
}

}  // namespace VEXO::Castellune
