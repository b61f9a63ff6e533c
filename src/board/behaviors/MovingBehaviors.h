// The behaviours that move their piece.
#pragma once

#include "board/behaviors/BoardPieceBehaviorBase.h"

namespace VEXO::Castellune {

/// Takes the first prey in reach. The prey's own reactions to being eaten do not run.
class BehaviorAggressive final : public BoardPieceBehaviorBase {
public:
    static void Describe(TypeBuilder<BehaviorAggressive>& type);

    bool CanBehave(BoardPiece& piece, IBoard& board) override;
    Routine ComputeBehavior(Handle<BoardPiece> piece, Handle<IBoard> board) override;

    /// In the order of the piece's moves.
    PieceList FindPrey(BoardPiece& piece, IBoard& board) const;
};

/// Walks a loop of cells. When the next is blocked or out of reach, it goes on from the nearest that is not.
class BehaviorPath final : public BoardPieceBehaviorBase {
public:
    static void Describe(TypeBuilder<BehaviorPath>& type);

    bool CanBehave(BoardPiece& piece, IBoard& board) override;
    Routine ComputeBehavior(Handle<BoardPiece> piece, Handle<IBoard> board) override;

    const CellList& Path() const { return path; }
    void AddtoPath(Vec3i cell) { path.push_back(cell); }
    /// The piece's moves onto cells that hold nothing at all.
    CellList GetMoves(BoardPiece& piece, IBoard& board) const;
    /// The index of the path cell among `moves` that is nearest to `from`, or -1.
    int FindPath(Vec3i from, const CellList& moves) const;

private:
    int NextIndex(BoardPiece& piece, IBoard& board) const;

    CellList path;
    int indexPath = 0;
};

/// Wanders, on a real board only.
class BehaviorRandomMove final : public BoardPieceBehaviorBase {
public:
    static void Describe(TypeBuilder<BehaviorRandomMove>& type);

    bool CanBehave(BoardPiece& piece, IBoard& board) override;
    Routine ComputeBehavior(Handle<BoardPiece> piece, Handle<IBoard> board) override;

    CellList GetMoves(BoardPiece& piece, IBoard& board) const;
};

}  // namespace VEXO::Castellune
