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
    const auto reachesAt = [&](int level) { return std::ranges::count(ComputeMoves(board, level), target) > 0; };
    // Depth 0 only takes cells away, at the cost of a look-ahead for each, so it is asked last.
    return reachesAt(std::max(depth, 1)) && (depth > 0 || reachesAt(depth));
}

}  // namespace VEXO::Castellune
