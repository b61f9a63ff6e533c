// Ready-made reactions for designers to put on pieces.
#pragma once

#include <vector>

#include "board/interactors/BoardPieceInteractor.h"

namespace VEXO::Castellune {

/// Logs when a piece enters or leaves its sensor.
class BoardPieceInteractorDebug final : public BoardPieceInteractor {
public:
    static void Describe(TypeBuilder<BoardPieceInteractorDebug>& type);

    Routine OnEnterSensor(Handle<BoardPiece> piece, Handle<Board> board) override;
    Routine OnExitSensor(Handle<BoardPiece> piece, Handle<Board> board) override;
};

/// Takes other pieces along when its own is eaten.
class BoardPieceInteractorDestroyer final : public BoardPieceInteractor {
public:
    static void Describe(TypeBuilder<BoardPieceInteractorDestroyer>& type);

    Routine OnEaten(Handle<BoardPiece> piece, Handle<Board> board) override;

private:
    PieceList toDestroy;
};

}  // namespace VEXO::Castellune
