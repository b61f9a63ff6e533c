// How the hero is carried, behind a fade, to another board or to another cell of its own.
#pragma once

#include "board/Fwd.h"
#include "core/easing/Ease.h"
#include "engine/rig/CameraBrain.h"

namespace VEXO::Audio {
class AudioEvent;
class AudioSystem;
}  // namespace VEXO::Audio

namespace VEXO::Castellune {

class BoardTransitionFadeSystem;
class CameraSystem;
class VirtualCamera;

class BoardTransition final : public DataAsset {
public:
    /// One journey, and the services that show it.
    struct Trip {
        Handle<Board> boardFrom;
        Handle<Board> boardTo;
        Vec3i position;
        Handle<BoardTransitionFadeSystem> boardFadeTransition;
        Handle<CameraSystem> cameraSystem;
    };

    static void Describe(TypeBuilder<BoardTransition>& type);

    bool ToComposite() const { return toComposite; }

    /// Starts the change on the source board, and ends a frame later. Does nothing while another transition runs.
    /// Leaving for another board stops the source's session, and with it a caller that runs in that session.
    Routine EnterBoard(Trip trip, Handle<Audio::AudioSystem> audioSystem);
    Routine EnterBoard_LL(Trip trip);
    Routine EnterBoard_LLSameBoard(Trip trip);

    /// Between these two the current camera stands still, and changes of camera are cuts.
    void BeginCut(const Trip& trip);
    void EndCut(const Trip& trip);

private:
    /// Runs the change, and leaves neither a dark screen nor a cut behind when that is stopped half-way.
    Routine Guarded(Trip trip, Routine change);
    Routine Reveal(Trip trip);
    void RestoreBlend(CameraSystem* cameraSystem);

    /// Takes the hero along. Otherwise it is hidden, and the target board plays with a piece of its own.
    bool keepCurrentPlayer = false;
    bool keepLayerFromActive = false;
    bool fromComposite = false;
    bool toComposite = false;
    bool activeLayerTo = false;
    /// Content may set these five, but every transition fades in the same way.
    bool fade = false;
    bool fadeIn = true;
    bool fadeOut = true;
    Ease fadeEaseIn{};
    Ease fadeEaseOut{};
    /// Seconds to black, in black, and back from it.
    float fadeInDuration = 0.5F;
    float fadeDuration = 0.0F;
    float fadeOutDuration = 1.0F;
    Asset<Audio::AudioEvent> audio;

    /// What `BeginCut` has set aside.
    std::optional<CameraBlend> blend;
    Handle<VirtualCamera> cameraFollow;
};

}  // namespace VEXO::Castellune
