/*
 * Gives the five reactions one shared default, which raises the event of the same name and then
 * runs the routine that the raise hands back, so a subclass that overrides a reaction also
 * bypasses its event.
 */
#include "board/interactors/BoardPieceInteractor.h"

#include "board/pieces/BoardPiece.h"
#include "engine/reflection/TypeBuilder.h"

namespace VEXO::Castellune {

void BoardPieceInteractor::Describe(TypeBuilder<BoardPieceInteractor>& type)
{
    type.Base<BoardPieceSensor>();
}

void BoardPieceInteractor::OnCreated()
{
    boardPiece = GetComponentInParent<BoardPiece>();
}

void BoardPieceInteractor::SetBoardPiece(BoardPiece* piece)
{
    boardPiece = piece;
}

Routine BoardPieceInteractor::OnEaten(Handle<BoardPiece>, Handle<Board>)
{
    return React(&BoardPieceInteractor::onEaten);
}

Routine BoardPieceInteractor::OnEnter(Handle<BoardPiece>, Handle<Board>)
{
    return React(&BoardPieceInteractor::onEnter);
}

Routine BoardPieceInteractor::OnExit(Handle<BoardPiece>, Handle<Board>)
{
    return React(&BoardPieceInteractor::onExit);
}

Routine BoardPieceInteractor::OnEnterSensor(Handle<BoardPiece>, Handle<Board>)
{
    return React(&BoardPieceInteractor::onEnterSensor);
}

Routine BoardPieceInteractor::OnExitSensor(Handle<BoardPiece>, Handle<Board>)
{
    return React(&BoardPieceInteractor::onExitSensor);
}

// The reactions differ only in which event they raise, so they name it by member pointer. The
// piece and the board go no further than them: a handler is given the interactor alone.
Routine BoardPieceInteractor::React(Reaction BoardPieceInteractor::* reaction)
{
    if (const std::optional<Routine> last = (this->*reaction).Raise(this)) {
        co_await Start(*last);
    }
}

}  // namespace VEXO::Castellune
