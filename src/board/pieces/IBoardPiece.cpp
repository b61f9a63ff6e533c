/*
 * Works out where a piece can go by asking its providers in turn, with one shared loop for moves
 * and attacks. All providers add to the same list of cells.
 */
#include "board/pieces/IBoardPiece.h"

#include "board/chess/MoveRules.h"

namespace VEXO::Castellune {

CellList IBoardPiece::ComputeMoves(IBoard& board, int depth)
{
    return ComputeMoves_LL(board, MoveProviders(), depth);
}

CellList IBoardPiece::ComputeAttacks(IBoard& board, int depth)
{
    return ComputeMoves_LL(board, AttakProviders(), depth);
}

CellList IBoardPiece::ComputeMoves_LL(IBoard& board, const ProviderList& providers, int depth)
{
    CellList positions;
    for (const IBoardPieceMoveProvider* provider : providers) {
        provider->GetMoves(*this, board, depth, positions);
    }
    return positions;
}

bool IBoardPiece::Reaches(IBoard& board, Vec3i target, int depth)
{
    // Stops at the first move provider that reaches the target. Attack providers are not asked,
    // and a piece without move providers reaches nothing.
    return std::ranges::any_of(MoveProviders(), [&](const IBoardPieceMoveProvider* provider) {
        return provider->Reaches(*this, board, depth, target);
    });
}

}  // namespace VEXO::Castellune
