// A trap that rises and falls, and what it does to whoever steps on it.
#pragma once

#include "board/interactors/BoardPieceInteractor.h"

namespace engine {
class Animator;
}

namespace VEXO::Audio {
class AudioEvent;
class AudioSystem;
}  // namespace VEXO::Audio

namespace VEXO::Castellune {

/// Its machine has the triggers "Open" and "Close".
class Spikes final : public Component {
public:
    static void Describe(TypeBuilder<Spikes>& type);

    bool PeakIsOut() const { return spikeIsOut; }
    void SetState(bool out);
    /// Fires the trigger even when nothing changes.
    void SetState_LL(bool out);

private:
    void OnLoaded() override;
    void OnStart() override { SetState_LL(spikeIsOutOnStart); }

    bool spikeIsOut = true;
    bool spikeIsOutOnStart = true;
    Handle<BoardPiece> boardPiece;
    Handle<Animator> spikeAnimator;
};

/// Shrinks a piece that lands on raised spikes to nothing, which is how the ruler learns of it. The piece bumps into
/// them with `pricked`; the rising and falling spikes are heard through their own trigger.
class SpikesInteractors final : public BoardPieceInteractor {
public:
    static void Describe(TypeBuilder<SpikesInteractors>& type);

    Routine OnEnter(Handle<BoardPiece> piece, Handle<Board> board) override;

private:
    void OnLoaded() override;

    Handle<Audio::AudioSystem> audio;
    Handle<Spikes> peaks;
    Asset<Audio::AudioEvent> pricked;
};

}  // namespace VEXO::Castellune
