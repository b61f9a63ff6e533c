// A piece as the chess rules see it, whether real or simulated.
#pragma once

#include <string>
#include <vector>

#include "board/Fwd.h"

namespace VEXO::Castellune {

class IBoardPiece {
public:
    using ProviderList = std::vector<const IBoardPieceMoveProvider*>;

    virtual ~IBoardPiece() = default;

    virtual Vec3 WorldPosition() const = 0;
    Vec3i Cell() const { return cell; }
    /// Moves nothing on screen.
    void SetCell(Vec3i value) { cell = value; }

    /// One letter for a chess piece: "p", "n", "b", "r", "q" or "k".
    const std::string& PieceName() const { return pieceName; }
    BoardPieceType* Type() const { return pieceType; }
    /// A null type matches every piece.
    bool IsOfType(const BoardPieceType* wanted) const { return wanted == nullptr || pieceType == wanted; }
    const std::string& Team() const { return team; }

    /// Whether it is told of pieces that only pass over its cell.
    bool Traversable() const { return traversable; }
    /// Whether others may step on its cell. Chess pieces and eatable ones block or are taken whatever this says.
    bool Walkable() const { return walkable; }
    bool Eatable() const { return eatable; }
    bool IsPreyOf(const IBoardPiece& hunter) const { return eatable && team != hunter.team; }
    bool HasMove() const { return hasmove; }
    void SetHasMove(bool value) { hasmove = value; }

    virtual ProviderList MoveProviders() const = 0;
    virtual ProviderList AttakProviders() const = 0;
    virtual void AddMoveProvider(IBoardPieceMoveProvider* provider) = 0;
    virtual void AddAttakProvider(IBoardPieceMoveProvider* provider) = 0;

    /// In the providers' order; a cell may come twice. `depth` is 0 outside a look-ahead.
    CellList ComputeMoves(IBoard& board, int depth = 0);
    CellList ComputeAttacks(IBoard& board, int depth = 0);
    CellList ComputeMoves_LL(IBoard& board, const ProviderList& providers, int depth);
    /// Whether the cell is among its moves.
    bool Reaches(IBoard& board, Vec3i target, int depth);

protected:
    IBoardPiece() = default;
    IBoardPiece(const IBoardPiece&) = default;

    // The analyses read these in their innermost loops, so they are not behind virtual calls.
    Asset<BoardPieceType> pieceType;
    Vec3i cell;
    std::string pieceName;
    std::string team;
    bool traversable = false;
    bool walkable = false;
    bool eatable = false;
    bool hasmove = false;
};

}  // namespace VEXO::Castellune
