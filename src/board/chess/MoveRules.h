// A way of moving, told as data: slides and jumps, each with its conditions.
#pragma once

#include <vector>

#include "board/Fwd.h"

namespace VEXO::Castellune {

class IBoardPieceMoveProvider {
public:
    virtual ~IBoardPieceMoveProvider() = default;

    /// Appends the cells that the piece may reach, some perhaps twice. `depth` is 0 outside a look-ahead.
    virtual void GetMoves(IBoardPiece& piece, IBoard& board, int depth, CellList& positions) const = 0;
    /// Whether `GetMoves` would give the cell, found without working out the others.
    virtual bool Reaches(IBoardPiece& piece, IBoard& board, int depth, Vec3i target) const = 0;
};

/// One slide or jump.
struct RelativesPos {
    static void Describe(TypeBuilder<RelativesPos>& type);

    /// The step of a slide, or the offset of a jump.
    Vec3i m_Pos;
    bool m_ConsiderEnnemies = true;
    bool m_OnlyOnFreeCell = false;
    /// Wins over `m_OnlyOnFreeCell`.
    bool m_OnlyIfEnnemies = false;
    /// Judges the cell as if an enemy stood on it, which is how a pawn threatens an empty cell.
    bool m_SimulatePrey = false;
    bool m_FirstMoveOnly = false;
    /// The most steps of a slide; 0 or less for no limit.
    int m_MaxDirLenght = -1;
};

/// The move algorithm. A subclass says how to look at a board: through its real or its simulated pieces.
class MoveRules : public IBoardPieceMoveProvider {
public:
    void GetMoves(IBoardPiece& piece, IBoard& board, int depth, CellList& positions) const override;
    bool Reaches(IBoardPiece& piece, IBoard& board, int depth, Vec3i target) const override;
    /// Appends the cell when the entry accepts it, and tells whether a slide may go on past it.
    virtual bool ValidateCell(Vec3i cell, IBoard& board, IBoardPiece& piece, CellList& positions,
                              const RelativesPos& entry, int depth) const;
    virtual void ComputeDirectionMoves(IBoardPiece& piece, IBoard& board, Vec3i direction, CellList& positions,
                                       const RelativesPos& entry, int depth) const;

    /// Drops the cells on which the piece would be attacked. A look-ahead never does, so it goes one level deep.
    bool removeWeakCell = false;
    /// The pieces that count as friends or enemies, besides the eatable ones.
    Asset<BoardPieceType> chessPieceType;
    std::vector<RelativesPos> directions;
    std::vector<RelativesPos> relativesPositions;

private:
    struct Occupancy;
    Occupancy Survey(Vec3i cell, IBoard& board, const IBoardPiece& piece) const;

    virtual Vec3i OriginOf(const IBoardPiece& piece, const IBoard& board) const = 0;
    virtual IBoard* ContainerOf(const IBoardPiece& piece, IBoard& board) const = 0;
    virtual std::vector<IBoardPiece*> OccupantsOf(Vec3i cell, const IBoard& board) const = 0;
    virtual bool WouldBeAttacked(IBoardPiece& piece, Vec3i cell, IBoard& board, int depth) const = 0;
};

}  // namespace VEXO::Castellune
