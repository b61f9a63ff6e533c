// Chess judgement over simulated boards: check, mate, safe moves and the choice of a move. It keeps no state, so it
// runs on whichever thread owns the simulator. Every piece is back on its cell when a call returns.
#pragma once

#include <functional>
#include <string_view>
#include <utility>
#include <vector>

#include "board/chess/BoardMove.h"
#include "board/chess/ChessUtils.h"
#include "engine/runtime/Random.h"

namespace VEXO::Castellune {

using SimulatedPieces = std::vector<Handle<IBoardPiece>>;
/// Pieces with their moves, in the order in which they were found.
using SimulatedMoves = std::vector<std::pair<Handle<IBoardPiece>, CellList>>;

/// The whole situation of one piece. Its links read null once their simulator is gone.
struct ChessPieceBattleState {
    static constexpr int Free = 0;
    static constexpr int Check = 1;
    static constexpr int Checkmate = 2;

    Handle<IBoardPiece> piece;
    /// What the available moves capture, in their order.
    SimulatedPieces preys;
    /// The enemies that attack the piece where it stands.
    SimulatedPieces hunters;
    /// For a king: the moves of its side, its own included, after which it is not attacked.
    SimulatedMoves savers;
    CellList availablesMoves;
    /// The available moves after which the piece is not attacked, and those after which it is.
    CellList safeMoves;
    CellList weakMoves;
    CellList noPreyMoves;
    /// Only a king is ever in check.
    int state = Free;
};

namespace ChessUtilsSimulator {

using ScoredMoves = std::vector<std::pair<BoardMoveSimulator, int>>;
using Heuristic = std::function<ScoredMoves(const std::vector<ChessPieceBattleState>&)>;

using ChessUtils::CanMove;
using ChessUtils::ExtractPieceId;
using ChessUtils::GetNearestChessPiece;
using ChessUtils::GetPieceValue;
using ChessUtils::GetShortestAvailableMove;

/// With the state of the piece's own king, the moves that would expose that king are left out.
ChessPieceBattleState ComputePieceState(IBoardPiece& piece, IBoard& board, const ChessPieceBattleState* kingState,
                                        int depth);
/// One state for each piece, over the given moves only; usually a king's savers.
std::vector<ChessPieceBattleState> ComputePieceState(const SimulatedMoves& pieces, IBoard& board,
                                                     const ChessPieceBattleState* kingState, int depth);

SimulatedPieces PieceIsUnderAttack(const IBoardPiece& piece, IBoard& board, int depth);
/// The enemies that could take `watched` once `piece` has moved to `nextCell`.
SimulatedPieces PieceWillBeUnderAttack(IBoardPiece& piece, Vec3i nextCell, IBoard& board, const IBoardPiece& watched,
                                       int depth);
/// The same, added to the end of `result`, which it returns.
SimulatedPieces& PieceWillBeUnderAttack(IBoardPiece& piece, Vec3i nextCell, IBoard& board, const IBoardPiece& watched,
                                        int depth, SimulatedPieces& result);
SimulatedMoves GetSavers(const IBoardPiece& toSave, IBoard& board, int depth);

/// Drops the states without a move from the list, and draws one of the moves that score highest. A worker thread
/// passes a generator of its own, seeded from the main thread's, which keeps a play repeatable.
BoardMoveSimulator GetBestMove(std::vector<ChessPieceBattleState>& piecesState, const Heuristic& heuristic,
                               Random& random);

IBoardPiece* FindPrey(const IBoardPiece& piece, const IBoard& board, Vec3i cell);
IBoardPiece* GetKing(std::string_view team, const IBoard& board);
SimulatedMoves GetOperationalPiece(IBoard& board, std::string_view team, int depth);

}  // namespace ChessUtilsSimulator
}  // namespace VEXO::Castellune
