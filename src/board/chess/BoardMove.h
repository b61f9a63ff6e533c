// The records of one move.
#pragma once

#include "board/Fwd.h"

namespace VEXO::Castellune {

struct BoardMove {
    Handle<BoardPiece> piece;
    Handle<IBoard> board;
    Vec3i from;
    Vec3i to;
    Handle<BoardPiece> prey;
    /// The board that held the prey, to which an undone capture gives it back.
    Handle<Board> boardContainer;

    bool operator==(const BoardMove&) const = default;
};

/// One without a piece stands for no move. Its links read null once their simulator is gone.
struct BoardMoveSimulator {
    Handle<IBoardPiece> piece;
    Handle<IBoard> board;
    Vec3i from;
    Vec3i to;
    Handle<IBoardPiece> prey;
    Handle<IBoard> boardContainer;

    bool operator==(const BoardMoveSimulator&) const = default;
};

}  // namespace VEXO::Castellune
