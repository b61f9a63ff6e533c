/*
 * Keeps a flag for raised spikes in step with an animator, and lets a second component read that
 * flag when a piece enters. SetState passes on only real changes, while SetState_LL always writes
 * the flag and fires a trigger. The flag is read once per entry, so spikes that rise under a
 * standing piece do not shrink it by themselves.
 */
#include "board/interactors/Spikes.h"

#include "board/pieces/BoardPiece.h"
#include "engine/animation/Animator.h"
#include "engine/reflection/TypeBuilder.h"
#include "legacy/tweens/AnimationUtils.h"
#include "presentation/animators/BoardPieceAnimator.h"
#include "shell/audio/AudioSystem.h"

namespace VEXO::Castellune {

void Spikes::Describe(TypeBuilder<Spikes>& type)
{
    type.Base<Component>()
        .Field("spikeIsOut", &Spikes::spikeIsOut)
        .Field("spikeIsOutOnStart", &Spikes::spikeIsOutOnStart)
        .Field("boardPiece", &Spikes::boardPiece)
        .Field("spikeAnimator", &Spikes::spikeAnimator);
}

void Spikes::OnLoaded()
{
    FillFromChildren(spikeAnimator, *this);
}

void Spikes::SetState(bool out)
{
    if (out != spikeIsOut) {
        SetState_LL(out);
    }
}

void Spikes::SetState_LL(bool out)
{
    // The flag changes at once and does not wait for the animation, so a piece that arrives while
    // the spikes still move is judged by their new state.
    spikeIsOut = out;
    // A trigger that the machine had no use for must not undo this one later.
    spikeAnimator->ResetTrigger(out ? "Close" : "Open");
    spikeAnimator->SetTrigger(out ? "Open" : "Close");
}

void SpikesInteractors::Describe(TypeBuilder<SpikesInteractors>& type)
{
    type.Base<BoardPieceInteractor>()
        .Inject(&SpikesInteractors::audio)
        .Field("peaks", &SpikesInteractors::peaks)
        .Field("pricked", &SpikesInteractors::pricked);
}

void SpikesInteractors::OnLoaded()
{
    FillFromChildren(peaks, *this);
}

Routine SpikesInteractors::OnEnter(Handle<BoardPiece> piece, Handle<Board>)
{
    constexpr float Delay = 0.025F;
    constexpr float ShrinkDuration = 0.35F;
    // Lowered spikes cost the caller one frame. With raised ones it also waits for the delay and
    // the whole shrink, so it goes on when the scale has reached 0.
    if (peaks->PeakIsOut()) {
        co_await Seconds(Delay);
        audio->PlayEventAtCamera(pricked);
        const Handle animator = piece->Animator();
        animator->SetAgressive(true);
        co_await AnimationUtils::Scale(&piece->transform(), 1.0F, 0.0F, ShrinkDuration, Ease::QuadIn);
        animator->SetAgressive(false);
    }
    co_await NextFrame{};
}

}  // namespace VEXO::Castellune
