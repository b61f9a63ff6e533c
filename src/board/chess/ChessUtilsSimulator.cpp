/*
 * Judges positions by trying moves out: a trial builds a second `BoardSimulator` over the given
 * board, drops a captured piece there, moves the piece by a `TrialMove` and looks for enemies that
 * reach a cell. If the given board is itself a simulator, its simulated pieces are shared, so the
 * moved piece shows in both while the removal stays in the second. `ComputePieceState` combines
 * such trials into one state per piece, and `GetBestMove` takes a list of those states and draws a
 * move by a heuristic's scores.
 */
#include "board/chess/ChessUtilsSimulator.h"

#include "board/chess/BoardSimulator.h"
#include "board/chess/TrialMove.h"

namespace VEXO::Castellune::ChessUtilsSimulator {
namespace {

/// The pieces of the same type as `piece`, and of another team, that can move to the cell.
SimulatedPieces EnemiesReaching(Vec3i cell, const IBoardPiece& piece, IBoard& board, int depth)
{
    SimulatedPieces enemies;
    for (IBoardPiece* other : board.GetPiecesBase(false, piece.Type())) {
        if (other->Team() != piece.Team() && other->Reaches(board, cell, depth)) {
            enemies.emplace_back(other);
        }
    }
    return enemies;
}

// `MoveRules` appends cells without looking for repeats, and a repeat would be judged twice and
// list its prey twice. The first of equals stays: (1,2), (3,4), (1,2) become (1,2), (3,4).
CellList Distinct(const CellList& cells)
{
    CellList distinct;
    for (const Vec3i& cell : cells) {
        if (std::ranges::count(distinct, cell) == 0) {
            distinct.push_back(cell);
        }
    }
    return distinct;
}

ChessPieceBattleState Judge(IBoardPiece& piece, const CellList& moves, IBoard& board,
                            const ChessPieceBattleState* kingState, int depth)
{
    ChessPieceBattleState state{.piece = &piece, .hunters = PieceIsUnderAttack(piece, board, depth)};
    for (const Vec3i& cell : moves) {
        // A move that exposes the king is skipped before it reaches a list. Each other move enters
        // `availablesMoves`, then adds either a prey or an entry in `noPreyMoves`, and then goes
        // to either `safeMoves` or `weakMoves`.
        if (kingState != nullptr && !PieceWillBeUnderAttack(piece, cell, board, *kingState->piece, depth).empty()) {
            continue;
        }
        state.availablesMoves.push_back(cell);
        if (IBoardPiece* prey = FindPrey(piece, board, cell)) {
            state.preys.emplace_back(prey);
        } else {
            state.noPreyMoves.push_back(cell);
        }
        // Here the moving piece is the watched one, so the question is about its new cell.
        const bool safe = PieceWillBeUnderAttack(piece, cell, board, piece, depth).empty();
        (safe ? state.safeMoves : state.weakMoves).push_back(cell);
    }
    return state;
}

bool Saves(IBoardPiece& mate, Vec3i cell, const IBoardPiece& toSave, IBoard& board, int depth)
{
    BoardSimulator after(&board);
    if (const IBoardPiece* occupant = after.GetPieceBase(cell, false, toSave.Type())) {
        // An occupant that `toSave` could not take blocks the cell, whichever mate moves there; a
        // prey is dropped as captured.
        if (!occupant->IsPreyOf(toSave)) {
            return false;
        }
        after.RemovePieceBase(occupant);
    }
    const TrialMove trial(mate, cell);
    // Asked while the trial holds: if `mate` is `toSave` itself, its new cell is the one tested.
    return PieceIsUnderAttack(toSave, after, depth).empty();
}

}  // namespace

ChessPieceBattleState ComputePieceState(IBoardPiece& piece, IBoard& board, const ChessPieceBattleState* kingState,
                                        int depth)
{
    ChessPieceBattleState state = Judge(piece, Distinct(piece.ComputeMoves(board, depth)), board, kingState, depth);
    if (piece.PieceName() == KingPieceName) {
        state.savers = GetSavers(piece, board, depth);
        if (!state.hunters.empty()) {
            // With one hunter, no savers and no safe moves the result is `Checkmate`; a single
            // saver makes it `Check`. A king without hunters stays `Free`, even with no moves
            // left.
            const bool trapped = state.savers.empty() && state.safeMoves.empty();
            state.state = trapped ? ChessPieceBattleState::Checkmate : ChessPieceBattleState::Check;
        }
    }
    return state;
}

std::vector<ChessPieceBattleState> ComputePieceState(const SimulatedMoves& pieces, IBoard& board,
                                                     const ChessPieceBattleState* kingState, int depth)
{
    std::vector<ChessPieceBattleState> states;
    for (const auto& [piece, moves] : pieces) {
        // `Judge` alone runs, so `savers` stays empty and `state` stays `Free`, for a king as
        // well. Repeated cells are not filtered out here.
        states.push_back(Judge(*piece, moves, board, kingState, depth));
    }
    return states;
}

SimulatedPieces PieceIsUnderAttack(const IBoardPiece& piece, IBoard& board, int depth)
{
    return EnemiesReaching(piece.Cell(), piece, board, depth);
}

SimulatedPieces PieceWillBeUnderAttack(IBoardPiece& piece, Vec3i nextCell, IBoard& board, const IBoardPiece& watched,
                                       int depth)
{
    // `EnemiesReaching` filters by this type, and null is also the default of that filter, so the
    // case is settled beforehand.
    if (piece.Type() == nullptr) {
        return {};
    }
    BoardSimulator after(&board);
    // Without a prey this passes null, which takes no piece off the list.
    after.RemovePieceBase(FindPrey(piece, after, nextCell));
    const TrialMove trial(piece, nextCell);
    return EnemiesReaching(watched.Cell(), piece, after, depth);
}

// The move checks ask the form above once for every candidate cell, so that one returns the list it builds as it is.
SimulatedPieces& PieceWillBeUnderAttack(IBoardPiece& piece, Vec3i nextCell, IBoard& board, const IBoardPiece& watched,
                                        int depth, SimulatedPieces& result)
{
    std::ranges::move(PieceWillBeUnderAttack(piece, nextCell, board, watched, depth), std::back_inserter(result));
    return result;
}

SimulatedMoves GetSavers(const IBoardPiece& toSave, IBoard& board, int depth)
{
    SimulatedMoves savers;
    for (IBoardPiece* mate : board.GetPiecesBase(false)) {
        // `toSave` passes this test too, so a king's own escapes count among its savers.
        if (mate->Team() != toSave.Team() || mate->Type() != toSave.Type()) {
            continue;
        }
        CellList moves = mate->ComputeMoves(board, depth);
        std::erase_if(moves, [&](Vec3i cell) { return !Saves(*mate, cell, toSave, board, depth); });
        if (!moves.empty()) {
            savers.emplace_back(mate, std::move(moves));
        }
    }
    return savers;
}

BoardMoveSimulator GetBestMove(std::vector<ChessPieceBattleState>& piecesState, const Heuristic& heuristic,
                               Random& random)
{
    std::erase_if(piecesState, [](const ChessPieceBattleState& state) { return state.availablesMoves.empty(); });
    ScoredMoves moves = heuristic(piecesState);
    std::erase_if(moves, [](const auto& scored) { return !scored.first.piece; });
    if (moves.empty()) {
        return {};
    }
    const int best = std::ranges::max(moves, {}, &ScoredMoves::value_type::second).second;
    // Scores of 3, 9 and 9 leave the two moves with 9, and the draw is between them.
    std::erase_if(moves, [best](const auto& scored) { return scored.second < best; });
    return moves[random.Range(0, static_cast<int>(moves.size()))].first;
}

IBoardPiece* FindPrey(const IBoardPiece& piece, const IBoard& board, Vec3i cell)
{
    for (IBoardPiece* occupant : board.GetPiecesBase(cell, false)) {
        if (occupant->IsPreyOf(piece)) {
            return occupant;
        }
    }
    return nullptr;
}

IBoardPiece* GetKing(std::string_view team, const IBoard& board)
{
    for (IBoardPiece* piece : board.GetPiecesBase(true)) {
        if (ChessUtils::IsKingOf(team, *piece)) {
            return piece;
        }
    }
    return nullptr;
}

SimulatedMoves GetOperationalPiece(IBoard& board, std::string_view team, int depth)
{
    SimulatedMoves operational;
    for (IBoardPiece* piece : board.GetPiecesBase(false)) {
        if (ChessUtils::IsChessPiece(*piece) && piece->Team() == team) {
            if (CellList moves = piece->ComputeMoves(board, depth); !moves.empty()) {
                operational.emplace_back(piece, std::move(moves));
            }
        }
    }
    return operational;
}

}  // namespace VEXO::Castellune::ChessUtilsSimulator
