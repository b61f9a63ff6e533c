#pragma once

#include "board/pieces/IBoardPiece.h"

namespace VEXO::Castellune {

/// Stands a piece on another cell for as long as it exists.
class TrialMove {
public:
    TrialMove(IBoardPiece& piece, Vec3i cell) : piece(piece), origin(piece.Cell()) { piece.SetCell(cell); }
    TrialMove(const TrialMove&) = delete;
    TrialMove& operator=(const TrialMove&) = delete;
    ~TrialMove() { piece.SetCell(origin); }

private:
    IBoardPiece& piece;
    Vec3i origin;
};

}  // namespace VEXO::Castellune
