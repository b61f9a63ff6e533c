/*
 * Takes the hero to another board, or to another cell of the same one, behind a black screen.
 * `EnterBoard` starts the change as a routine on the board that is left; this hides the screen,
 * moves the piece, lets the cameras jump and reveals the result. `BeginCut` takes away the
 * camera's target and the default blend, and `EndCut` gives them back. Both are kept in members of
 * this object, so a second `BeginCut` must not come before the first has been undone.
 */
#include "world/transitions/BoardTransition.h"

#include "board/model/Board.h"
#include "board/pieces/BoardPiece.h"
#include "board/pieces/BoardPieceConfig.h"
#include "board/pieces/BoardPiecePlayer.h"
#include "board/pieces/BoardPieceSwitcher.h"
#include "board/session/BoardController.h"
#include "engine/base/Finally.h"
#include "engine/reflection/TypeBuilder.h"
#include "presentation/cameras/CameraSystem.h"
#include "presentation/cameras/VirtualCamera.h"
#include "shell/audio/AudioSystem.h"
#include "world/transitions/BoardTransitionFadeSystem.h"

namespace VEXO::Castellune {
namespace {

// Null both for a board without a controller and for a controller without a piece.
BoardPiece* CurrentPieceOf(const Board& board)
{
    return board.Controller() != nullptr ? board.Controller()->CurrentPiece() : nullptr;
}

/// The piece keeps its kind.
void HandOver(BoardPiece& piece, Board& from, Board& to)
{
    if (from.ContainsPiece(&piece)) {
        from.RemovePiece(&piece);
    }
    // The board that is left must have a controller, while the one that is entered may lack it.
    BoardPieceSwitcher& source = *from.Controller()->PieceSwitcher();
    if (to.Controller() != nullptr) {
        BoardPieceSwitcher& target = *to.Controller()->PieceSwitcher();
        target.SetCurrentPiece(&piece, true);
        if (source.CurrentConfig() != nullptr) {
            target.SwitchPiece(source.CurrentConfig());
        }
    }
    // Comes after the source's config has been read. If the target has no controller, no switcher
    // holds the piece from here on.
    source.SetCurrentPiece(nullptr, false);
}

/// A save then finds the hero at its new place, and the ruler shows its hints there.
void Place(BoardPiece& piece, const Board& board, Vec3i cell)
{
    // The order matters: the world position is worked out from the cell, and the validated
    // position is read from the world position.
    piece.SetCell(cell);
    piece.UpdatePositionFromCell(board);
    if (auto* hero = piece.GetComponent<BoardPiecePlayer>()) {
        hero->SetValidatedPosition(piece.WorldPosition());
    }
}

/// Gives the triggers a whole frame to notice where the hero is, and the brain to cut to their camera.
Routine LetCamerasCut()
{
    co_await NextFrame{};
    co_await EndOfFrame{};
}

}  // namespace

void BoardTransition::Describe(TypeBuilder<BoardTransition>& type)
{
    type.Base<DataAsset>()
        .Field("keepCurrentPlayer", &BoardTransition::keepCurrentPlayer)
        .Field("keepLayerFromActive", &BoardTransition::keepLayerFromActive)
        .Field("fromComposite", &BoardTransition::fromComposite)
        .Field("toComposite", &BoardTransition::toComposite)
        .Field("activeLayerTo", &BoardTransition::activeLayerTo)
        .Field("fade", &BoardTransition::fade)
        .Field("fadeIn", &BoardTransition::fadeIn)
        .Field("fadeOut", &BoardTransition::fadeOut)
        .Field("fadeEaseIn", &BoardTransition::fadeEaseIn)
        .Field("fadeEaseOut", &BoardTransition::fadeEaseOut)
        .Field("fadeInDuration", &BoardTransition::fadeInDuration)
        .Field("fadeDuration", &BoardTransition::fadeDuration)
        .Field("fadeOutDuration", &BoardTransition::fadeOutDuration)
        .Field("audio", &BoardTransition::audio);
}

Routine BoardTransition::EnterBoard(Trip trip, Handle<Audio::AudioSystem> audioSystem)
{
    // A request made during a running transition is dropped, not queued.
    if (trip.boardFadeTransition->IsInTransition()) {
        co_return;
    }
    const Handle controller = trip.boardFrom->Controller();
    // A tap that was made on the way here was meant for the place that is being left.
    controller->ClearMoveStack();
    BeginCut(trip);
    trip.boardTo->SetComposite(toComposite);
    trip.boardFrom->SetComposite(fromComposite);
    audioSystem->PlayEventAtCamera(audio);

    const bool sameBoard = trip.boardFrom == trip.boardTo;
    // A trip within one board keeps its play session, so the controller's routines go on. A trip
    // to another board ends the session in `EnterBoard_LL`.
    if (!sameBoard) {
        controller->StopAllRoutines();
    }
    const Routine change = sameBoard ? EnterBoard_LLSameBoard(trip) : EnterBoard_LL(trip);
    // Runs on its own, as `EnterBoard` ends a frame later. A caller that awaits `EnterBoard`
    // therefore does not wait for the arrival.
    trip.boardFadeTransition->SetTransition(trip.boardFrom->Start(Guarded(trip, change)));
    co_await NextFrame{};
}

Routine BoardTransition::Guarded(Trip trip, Routine change)
{
    // Puts the blend back and clears the screen even when the change is stopped midway. After a
    // full run `EndCut` has already restored the blend, and the second call finds nothing to do.
    const Finally tidy([self = Handle(this), screen = trip.boardFadeTransition, cameras = trip.cameraSystem] {
        if (self) {
            self->RestoreBlend(cameras);
        }
        if (screen) {
            screen->Clear();
        }
    });
    co_await change;
}

Routine BoardTransition::EnterBoard_LL(Trip trip)
{
    const Handle<Board> from = trip.boardFrom;
    const Handle<Board> to = trip.boardTo;
    co_await trip.boardFadeTransition->HideScreen(Color::Black(), fadeInDuration);

    const Handle controller = from->Controller();
    // Fetched before the session is taken down, as the piece is still needed afterwards.
    const Handle piece = controller->CurrentPiece();
    controller->SetDownPlaySession();
    co_await controller->SetDown();

    if (keepCurrentPlayer) {
        HandOver(*piece, *from, *to);
        Place(*piece, *to, trip.position);
    } else {
        // The piece stays on its old board and is only made invisible.
        piece->transform().SetLocalScale(Vec3(0.0F));
    }
    // The piece must be in its new place before this wait and the blend still replaced during it,
    // or the camera would glide there. So `EndCut` has to follow it.
    co_await LetCamerasCut();

    EndCut(trip);
    if (activeLayerTo) {
        to->Show(true, true);
    }
    if (!keepLayerFromActive) {
        from->Show(false, true, {to});
    }
    // `HandOver` does not add the piece to the board itself, so this does, unless the piece is
    // already there.
    if (keepCurrentPlayer && !to->ContainsPiece(piece)) {
        to->AddPiece(piece);
    }
    // The session starts while the screen is still black. A board without a controller is only
    // revealed.
    if (to->Controller() != nullptr) {
        to->Controller()->LaunchSession(true, true, true);
    }
    co_await Reveal(trip);
}

Routine BoardTransition::EnterBoard_LLSameBoard(Trip trip)
{
    const Handle piece = CurrentPieceOf(*trip.boardFrom);
    co_await trip.boardFadeTransition->HideScreen(Color::Black(), fadeInDuration);
    // A piece that already stands on the target cell is not touched, and neither is its validated
    // position.
    if (piece->Cell() != trip.position) {
        Place(*piece, *trip.boardFrom, trip.position);
    }
    co_await LetCamerasCut();
    EndCut(trip);
    co_await Reveal(trip);
}

Routine BoardTransition::Reveal(Trip trip)
{
    // The time for which the screen stays black after everything is in place, on top of both
    // fades.
    co_await Seconds(fadeDuration);
    co_await trip.boardFadeTransition->ShowScreen(Color::Black(), fadeOutDuration);
}

void BoardTransition::BeginCut(const Trip& trip)
{
    VirtualCamera* current = trip.cameraSystem->Current();
    // A dolly shot has a framing body too, but it must keep its cart.
    if (current != nullptr && current->GetComponent<FramingBody>() != nullptr &&
        current->FrameMode() != VirtualCameraFrameMode::CinematicDolly) {
        // Remembered only when its target is taken away, so that `EndCut` leaves other cameras
        // alone.
        cameraFollow = current;
        current->SetFollow(nullptr);
    }
    // The old blend moves into `blend`, and a value there means that something is still to be
    // restored.
    blend = std::exchange(Handle(trip.cameraSystem->Brain())->defaultBlend, CameraBlend{});
}

void BoardTransition::EndCut(const Trip& trip)
{
    // After a hand-over the board that was left has no current piece, so the other board is asked
    // next.
    BoardPiece* piece = CurrentPieceOf(*trip.boardFrom);
    if (piece == nullptr) {
        piece = CurrentPieceOf(*trip.boardTo);
    }
    if (const Handle camera = std::exchange(cameraFollow, nullptr); camera && piece != nullptr) {
        // Placed on the piece before it follows again, so that it does not set out from the old
        // place.
        camera->transform().SetPosition(piece->WorldPosition());
        camera->SetFollow(&piece->transform());
    }
    RestoreBlend(trip.cameraSystem);
}

void BoardTransition::RestoreBlend(CameraSystem* cameraSystem)
{
    // Emptying `blend` makes a repeated call harmless, so a blend set after the trip is not
    // overwritten by an old one.
    const auto kept = std::exchange(blend, std::nullopt);
    if (kept && cameraSystem != nullptr && cameraSystem->Brain() != nullptr) {
        cameraSystem->Brain()->defaultBlend = *kept;
    }
}

}  // namespace VEXO::Castellune
