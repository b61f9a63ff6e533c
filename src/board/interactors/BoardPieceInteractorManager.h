// Carries a piece from cell to cell, and tells the other pieces what it leaves, crosses and reaches.
#pragma once

#include "board/Fwd.h"

namespace VEXO::Castellune {

/// A plain value: a movement keeps its own state, so it goes on when its manager is replaced.
class BoardPieceInteractorManager {
public:
    BoardPieceInteractorManager() = default;
    explicit BoardPieceInteractorManager(Handle<Board> board) : board(std::move(board)) {}

    /// The pieces on `from` are told first, and those on `to` last; both are awaited. Traversable pieces and sensors
    /// on the way react alongside the animation. Hands on every step of `ChessUtils::MovePieces`, the prey included.
    Routine UpdateInteractors(Handle<BoardPiece> piece, Vec3i from, Vec3i to) const;

    /// The pieces that a movement may tell: all active ones but the hero.
    PieceList GetVisiblePieces() const;
    /// The cells met every world unit along a straight line; none when the two points are equal.
    CellList GetCrossedCells(Vec3 from, Vec3 to) const;

private:
    Handle<Board> board;
};

}  // namespace VEXO::Castellune
