// The computer's choice of a move. It looks one move ahead, which is what lets a small child win.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "board/chess/BoardSimulator.h"
#include "board/chess/ChessUtilsSimulator.h"

namespace VEXO {
class Randomizer;
}

namespace VEXO::Castellune {

/// It is made on the main thread, where it copies all it needs; `ComputeBesMove` may then run on another. The links in
/// its results point into that copy, and last as long as the search.
class MoveSearch {
public:
    /// An `IAState` besides those of `ChessPieceBattleState`: not in check, and no move.
    static constexpr int Stalemate = -1;

    /// The bag, which may be null, tells when to play any move instead of the best.
    MoveSearch(Board& board, Asset<BoardPieceType> chessPieceType, std::string team, std::shared_ptr<Randomizer> bag);

    void ComputeBesMove();

    /// Until a search has succeeded, these three tell of a free king and no move.
    int IAState() const { return kingState ? kingState->state : ChessPieceBattleState::Free; }
    /// For a side without a king, it holds nothing but the state.
    const std::optional<ChessPieceBattleState>& KingState() const { return kingState; }
    const BoardMoveSimulator& NewMove() const { return newMove; }

    /// The best move of each piece.
    static ChessUtilsSimulator::ScoredMoves EvaluateMove(const std::vector<ChessPieceBattleState>& piecesState);
    /// What it takes, less the piece itself on a cell where it would be attacked. A tie goes to the capture.
    static std::pair<BoardMoveSimulator, int> EvaluateMove_LL(const ChessPieceBattleState& pieceState);
    /// Every move, at the same value.
    static ChessUtilsSimulator::ScoredMoves EvaluateRandomMoves(const std::vector<ChessPieceBattleState>& piecesState);

private:
    /// The king's comes first.
    std::vector<ChessPieceBattleState> ComputePiecesStates(std::vector<IBoardPiece*> pieces);

    BoardSimulator copy;
    Asset<BoardPieceType> chessPieceType;
    std::string team;
    std::shared_ptr<Randomizer> bag;
    Random random;

    std::optional<ChessPieceBattleState> kingState;
    BoardMoveSimulator newMove;
};

}  // namespace VEXO::Castellune
