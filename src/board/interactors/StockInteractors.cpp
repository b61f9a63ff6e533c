/*
 * Overrides single reactions of BoardPieceInteractor, to log sensor crossings or to remove listed
 * pieces, and so leaves the events of those reactions unraised.
 */
#include "board/interactors/StockInteractors.h"

#include "board/model/Board.h"
#include "board/pieces/BoardPiece.h"
#include "engine/reflection/TypeBuilder.h"

namespace VEXO::Castellune {

void BoardPieceInteractorDebug::Describe(TypeBuilder<BoardPieceInteractorDebug>& type)
{
    type.Base<BoardPieceInteractor>();
}

Routine BoardPieceInteractorDebug::OnEnterSensor(Handle<BoardPiece>, Handle<Board>)
{
    Log::Info("ENTER AREA");
    co_await NextFrame{};
}

Routine BoardPieceInteractorDebug::OnExitSensor(Handle<BoardPiece>, Handle<Board>)
{
    Log::Info("EXIT AREA");
    co_await NextFrame{};
}

void BoardPieceInteractorDestroyer::Describe(TypeBuilder<BoardPieceInteractorDestroyer>& type)
{
    type.Base<BoardPieceInteractor>().Field("toDestroy", &BoardPieceInteractorDestroyer::toDestroy);
}

Routine BoardPieceInteractorDestroyer::OnEaten(Handle<BoardPiece>, Handle<Board> board)
{
    for (BoardPiece* doomed : toDestroy) {
        // An undone capture can be played again, and a listed piece can have been captured first.
        if (doomed == nullptr || board->GetContainer(doomed, true) == nullptr) {
            // The list itself is never shortened, so a second run meets the same entries and
            // passes over those that are gone.
            continue;
        }
        // The piece leaves the board before its object is destroyed, so the board is not left
        // listing a destroyed piece.
        board->RemovePiece(doomed);
        Destroy(&doomed->object());
    }
    co_await NextFrame{};
}

}  // namespace VEXO::Castellune
