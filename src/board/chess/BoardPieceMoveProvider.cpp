/*
 * Answers the questions that the shared move rules leave open: where a piece stands, which board
 * holds it, who occupies a cell and whether a piece would be attacked there. One class answers for
 * simulated pieces through the interfaces alone. The other answers for real pieces, and casts down
 * to `BoardPiece` where the board or `ChessUtils` takes nothing else. A change to one answer
 * usually needs its twin changed too, or simulation and play drift apart.
 */
#include "board/chess/BoardPieceMoveProvider.h"

#include "board/chess/ChessUtilsSimulator.h"
#include "board/model/IBoard.h"
#include "board/pieces/BoardPiece.h"
#include "board/pieces/BoardPieceConfig.h"
#include "engine/reflection/TypeBuilder.h"

namespace VEXO::Castellune {

Vec3i BoardPieceMoveProviderSimluator::OriginOf(const IBoardPiece& piece, const IBoard&) const
{
    // Takes the piece's stored cell and flattens it: (3, 5, 2) becomes (3, 5, 0).
    return {piece.Cell().x, piece.Cell().y, 0};
}

IBoard* BoardPieceMoveProviderSimluator::ContainerOf(const IBoardPiece& piece, IBoard& board) const
{
    return board.GetContainer2(&piece, true);
}

std::vector<IBoardPiece*> BoardPieceMoveProviderSimluator::OccupantsOf(Vec3i cell, const IBoard& board) const
{
    return board.GetPiecesBase(cell, true);
}

bool BoardPieceMoveProviderSimluator::WouldBeAttacked(IBoardPiece& piece, Vec3i cell, IBoard& board, int depth) const
{
    // The call returns the attackers, so a list that is not empty means yes. `depth` is passed on
    // unchanged.
    return !ChessUtilsSimulator::PieceWillBeUnderAttack(piece, cell, board, piece, depth).empty();
}

void BoardPieceMoveProviderBase::Describe(TypeBuilder<BoardPieceMoveProviderBase>& type)
{
    // The fields belong to `MoveRules`, which is no reflected base here, so they are described as
    // the asset's own.
    type.Base<DataAsset>()
        .Field("removeWeakCell", &MoveRules::removeWeakCell)
        .Field("chessPieceType", &MoveRules::chessPieceType)
        .Field("directions", &MoveRules::directions)
        .Field("relativesPositions", &MoveRules::relativesPositions);
}

Vec3i BoardPieceMoveProviderBase::OriginOf(const IBoardPiece& piece, const IBoard& board) const
{
    // Works from the world position, not from the stored cell, so the result depends on the board
    // passed in.
    return board.WorldToCell(piece.WorldPosition());
}

IBoard* BoardPieceMoveProviderBase::ContainerOf(const IBoardPiece& piece, IBoard& board) const
{
    return board.GetContainer(&dynamic_cast<const BoardPiece&>(piece), true);
}

std::vector<IBoardPiece*> BoardPieceMoveProviderBase::OccupantsOf(Vec3i cell, const IBoard& board) const
{
    // Kept in a local so that both iterators below come from the same list; they convert each
    // handle to an interface pointer.
    const PieceList occupants = board.GetPieces(cell, true);
    return {occupants.begin(), occupants.end()};
}

bool BoardPieceMoveProviderBase::WouldBeAttacked(IBoardPiece& piece, Vec3i cell, IBoard& board, int depth) const
{
    auto& real = dynamic_cast<BoardPiece&>(piece);
    return !ChessUtils::PieceWillBeUnderAttack(real, cell, board, real, depth).empty();
}

}  // namespace VEXO::Castellune
