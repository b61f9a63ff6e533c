// The move providers of real pieces and of simulated ones.
#pragma once

#include <vector>

#include "board/chess/MoveRules.h"

namespace VEXO::Castellune {

/// A simulated piece's own copy of a provider.
class BoardPieceMoveProviderSimluator final : public MoveRules {
public:
    BoardPieceMoveProviderSimluator() = default;
    explicit BoardPieceMoveProviderSimluator(const MoveRules& rules) : MoveRules(rules) {}

private:
    Vec3i OriginOf(const IBoardPiece& piece, const IBoard& board) const override;
    IBoard* ContainerOf(const IBoardPiece& piece, IBoard& board) const override;
    std::vector<IBoardPiece*> OccupantsOf(Vec3i cell, const IBoard& board) const override;
    bool WouldBeAttacked(IBoardPiece& piece, Vec3i cell, IBoard& board, int depth) const override;
};

/// The asset. It moves real pieces only, and throws `std::bad_cast` for any other.
class BoardPieceMoveProviderBase : public DataAsset, public MoveRules {
public:
    static void Describe(TypeBuilder<BoardPieceMoveProviderBase>& type);

    BoardPieceMoveProviderSimluator ToSimulator() const { return BoardPieceMoveProviderSimluator(*this); }

private:
    Vec3i OriginOf(const IBoardPiece& piece, const IBoard& board) const override;
    IBoard* ContainerOf(const IBoardPiece& piece, IBoard& board) const override;
    std::vector<IBoardPiece*> OccupantsOf(Vec3i cell, const IBoard& board) const override;
    bool WouldBeAttacked(IBoardPiece& piece, Vec3i cell, IBoard& board, int depth) const override;
};

}  // namespace VEXO::Castellune
