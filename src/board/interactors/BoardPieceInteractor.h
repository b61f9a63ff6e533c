// How a piece reacts to others. It sits on the piece's own object.
#pragma once

#include "board/interactors/BoardPieceSensor.h"

namespace VEXO::Castellune {

/// `piece` is the other piece: the one that eats, or the one that moves.
class IBoardPieceInteractor {
public:
    virtual ~IBoardPieceInteractor() = default;

    virtual Routine OnEaten(Handle<BoardPiece> piece, Handle<Board> board) = 0;
    virtual Routine OnEnter(Handle<BoardPiece> piece, Handle<Board> board) = 0;
    virtual Routine OnExit(Handle<BoardPiece> piece, Handle<Board> board) = 0;
    virtual Routine OnEnterSensor(Handle<BoardPiece> piece, Handle<Board> board) = 0;
    virtual Routine OnExitSensor(Handle<BoardPiece> piece, Handle<Board> board) = 0;
};

/// A reaction is given by overriding it or, when it is not overridden, by a handler of its event.
class BoardPieceInteractor : public BoardPieceSensor, public IBoardPieceInteractor {
public:
    /// Every handler is called, but only the routine of the last one runs.
    using Reaction = Query<Routine, Handle<BoardPieceInteractor>>;

    static void Describe(TypeBuilder<BoardPieceInteractor>& type);

    BoardPiece* GetBoardPiece() const { return boardPiece; }
    void SetBoardPiece(BoardPiece* piece);

    Routine OnEaten(Handle<BoardPiece> piece, Handle<Board> board) override;
    Routine OnEnter(Handle<BoardPiece> piece, Handle<Board> board) override;
    Routine OnExit(Handle<BoardPiece> piece, Handle<Board> board) override;
    Routine OnEnterSensor(Handle<BoardPiece> piece, Handle<Board> board) override;
    Routine OnExitSensor(Handle<BoardPiece> piece, Handle<Board> board) override;

    Reaction onEaten;
    Reaction onEnter;
    Reaction onExit;
    Reaction onEnterSensor;
    Reaction onExitSensor;

protected:
    void OnCreated() override;

    Handle<BoardPiece> boardPiece;

private:
    Routine React(Reaction BoardPieceInteractor::* reaction);
};

}  // namespace VEXO::Castellune
