/*
 * Turns a piece's step onto this cell into a trip and hands it to the transition asset, which does
 * the carrying. At the start, a `destination` replaces both the board and the cell set by hand. On
 * entry the target board is told whether it is composite, a frame passes, and only then is the
 * trip put together and run.
 */
#include "world/transitions/BoardTransitioner.h"

#include "board/model/Board.h"
#include "board/pieces/BoardPiece.h"
#include "engine/reflection/TypeBuilder.h"
#include "presentation/cameras/CameraSystem.h"
#include "shell/audio/AudioSystem.h"
#include "world/transitions/BoardTransition.h"
#include "world/transitions/BoardTransitionFadeSystem.h"

namespace VEXO::Castellune {

void BoardTransitioner::Describe(TypeBuilder<BoardTransitioner>& type)
{
    type.Base<BoardPieceInteractor>()
        .Inject(&BoardTransitioner::boardFadeTransition)
        .Inject(&BoardTransitioner::cameraSystem)
        .Inject(&BoardTransitioner::audio)
        .Field("transition", &BoardTransitioner::transition)
        .Field("boardToEnter", &BoardTransitioner::boardToEnter)
        .Field("useNewPosition", &BoardTransitioner::useNewPosition)
        .Field("newPosition", &BoardTransitioner::newPosition)
        .Field("useSelfBoard", &BoardTransitioner::useSelfBoard)
        .Field("destination", &BoardTransitioner::destination);
}

void BoardTransitioner::SetBoardToEnter(Board* board)
{
    boardToEnter = board;
}

void BoardTransitioner::OnStart()
{
    if (destination) {
        // Inactive objects are searched too, so a target board that is still switched off is
        // found.
        boardToEnter = destination->GetComponentInParent<Board>(Search::IncludeInactive);
        RequireLink(boardToEnter, "no board found above the destination of ", *this);
        useNewPosition = true;
        newPosition = boardToEnter->WorldToCell(destination->Position());
    }
}

Routine BoardTransitioner::OnEnter(Handle<BoardPiece> piece, Handle<Board> board)
{
    // Checked before the target is touched, so that a step taken during a running transition
    // leaves its composite state alone.
    if (boardFadeTransition->IsInTransition()) {
        co_return;
    }
    const Handle<Board> target = useSelfBoard ? boardToEnter->GetSelf() : boardToEnter.get();
    target->SetComposite(transition->ToComposite());
    co_await NextFrame{};

    // Built after the wait, so without `useNewPosition` the hero keeps the cell it has now, not
    // the one it had a frame ago.
    const BoardTransition::Trip trip{.boardFrom = board->GetSelf(),
                                     .boardTo = target,
                                     .position = useNewPosition ? newPosition : piece->Cell(),
                                     .boardFadeTransition = boardFadeTransition,
                                     .cameraSystem = cameraSystem};
    // Nothing may follow that has to run: leaving for another board can stop this routine here.
    co_await transition->EnterBoard(trip, audio);
}

}  // namespace VEXO::Castellune
