/*
 * Picks one move for one side on a private copy of the board and works out whether that side is in
 * check, mated or stalemated. ComputeBesMove lists the side's pieces with the king first, lets
 * ChessUtilsSimulator fill in their states, narrows them to the king's savers when he is hunted,
 * and hands the rest to GetBestMove with one of two scoring functions. The results stay in newMove
 * and kingState, which the accessors read, so they mean something only after ComputeBesMove has
 * run.
 */
#include "rules/opponent/MoveSearch.h"

#include <limits>

#include "board/model/Board.h"
#include "board/pieces/IBoardPiece.h"
#include "rules/opponent/ChessSortedListRandomizer.h"

namespace VEXO::Castellune {
namespace {

using ChessUtilsSimulator::ScoredMoves;

bool IsKing(const IBoardPiece* piece)
{
    return piece->PieceName() == KingPieceName;
}

BoardMoveSimulator MoveOf(const ChessPieceBattleState& state, Vec3i to, const Handle<IBoardPiece>& prey = {})
{
    return {.piece = state.piece, .from = state.piece->Cell(), .to = to, .prey = prey};
}

}  // namespace

// Draws one seed from GetRandom() here, on the constructing thread; the search itself then uses
// only its own generator.
MoveSearch::MoveSearch(Board& board, Asset<BoardPieceType> chessPieceType, std::string team,
                       std::shared_ptr<Randomizer> bag)
    : copy(&board),
      chessPieceType(std::move(chessPieceType)),
      team(std::move(team)),
      bag(std::move(bag)),
      random(GetRandom().Bits())
{
}

void MoveSearch::ComputeBesMove()
{
    std::vector<IBoardPiece*> pieces = copy.GetPiecesBase(false, chessPieceType);
    std::erase_if(pieces, [this](const IBoardPiece* piece) { return piece->Team() != team; });
    std::vector<ChessPieceBattleState> piecesState = ComputePiecesStates(std::move(pieces));

    ChessPieceBattleState king;
    // ComputePiecesStates puts the king first, so a look at the front is enough. The test for
    // empty must come before it, as front() on an empty vector is undefined.
    if (!piecesState.empty() && IsKing(piecesState.front().piece)) {
        king = piecesState.front();
    }
    if (!king.hunters.empty()) {
        king.state = king.savers.empty() ? ChessPieceBattleState::Checkmate : ChessPieceBattleState::Check;
        // In check, the states of the whole side are replaced by those of the king's savers, so
        // that GetBestMove chooses among answers to the check.
        piecesState = ChessUtilsSimulator::ComputePieceState(king.savers, copy, &king, 0);
    }
    std::erase_if(piecesState, [](const ChessPieceBattleState& state) { return state.availablesMoves.empty(); });
    // This must follow the erasing above, since a side whose pieces are all blocked still has a
    // list full of states until then. A king in check or mated keeps that state.
    if (king.state == ChessPieceBattleState::Free && piecesState.empty()) {
        king.state = Stalemate;
    }

    const bool anyMove = bag && bag->IsRandom();
    newMove = ChessUtilsSimulator::GetBestMove(piecesState, anyMove ? EvaluateRandomMoves : EvaluateMove, random);
    // Set last, so that an exception during a first search leaves kingState empty and IAState()
    // answers Free.
    kingState = std::move(king);
}

std::vector<ChessPieceBattleState> MoveSearch::ComputePiecesStates(std::vector<IBoardPiece*> pieces)
{
    const auto king = std::ranges::find_if(pieces, IsKing);
    const bool hasKing = king != pieces.end();
    if (hasKing) {
        // Moves the king to the front and keeps the others in order: A, B, K, C becomes K, A, B,
        // C.
        std::rotate(pieces.begin(), king, king + 1);
    }
    std::vector<ChessPieceBattleState> states;
    for (IBoardPiece* piece : pieces) {
        // The king's own pass gets null, as no state exists yet. The pointer is taken anew in each
        // pass because push_back may move the elements.
        const ChessPieceBattleState* guarded = hasKing && !states.empty() ? &states.front() : nullptr;
        states.push_back(ChessUtilsSimulator::ComputePieceState(*piece, copy, guarded, 0));
    }
    return states;
}

ScoredMoves MoveSearch::EvaluateMove(const std::vector<ChessPieceBattleState>& piecesState)
{
    ScoredMoves moves;
    std::ranges::transform(piecesState, std::back_inserter(moves), EvaluateMove_LL);
    return moves;
}

// Suppose the mover is worth 3. Taking a piece worth 5 on an attacked cell scores 5 - 3 = 2, a
// quiet move to a free cell 0, and a quiet move to an attacked cell -3. With neither preys nor
// quiet moves, the result is an empty move at the lowest int.
std::pair<BoardMoveSimulator, int> MoveSearch::EvaluateMove_LL(const ChessPieceBattleState& pieceState)
{
    std::pair<BoardMoveSimulator, int> best{{}, std::numeric_limits<int>::min()};
    const auto consider = [&](Vec3i cell, const Handle<IBoardPiece>& prey) {
        const bool attacked = std::ranges::count(pieceState.weakMoves, cell) > 0;
        const int score = (prey ? ChessUtils::GetPieceValue(*prey) : 0) -
                          (attacked ? ChessUtils::GetPieceValue(*pieceState.piece) : 0);
        // Strictly greater, so the first of equals stays. Preys are considered before quiet cells,
        // which is why an even trade, 3 - 3 = 0, wins over a quiet move worth 0.
        if (score > best.second) {
            best = {MoveOf(pieceState, cell, prey), score};
        }
    };
    for (const Handle<IBoardPiece>& prey : pieceState.preys) {
        consider(prey->Cell(), prey);
    }
    for (const Vec3i& cell : pieceState.noPreyMoves) {
        consider(cell, nullptr);
    }
    return best;
}

// Adds one entry per cell, not per piece: a piece with five moves gives five entries, where
// EvaluateMove would give one.
ScoredMoves MoveSearch::EvaluateRandomMoves(const std::vector<ChessPieceBattleState>& piecesState)
{
    ScoredMoves moves;
    for (const ChessPieceBattleState& state : piecesState) {
        for (const Vec3i& cell : state.availablesMoves) {
            moves.emplace_back(MoveOf(state, cell), 1);
        }
    }
    return moves;
}

}  // namespace VEXO::Castellune
