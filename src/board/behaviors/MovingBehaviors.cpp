/*
 * Moves pieces in three ways: onto a prey, along a path, or to a random free cell. Each behaviour
 * filters the cells from the piece's `ComputeMoves`, and its `CanBehave` and `ComputeBehavior`
 * share that filter, so that they agree as long as the board stays the same. The trip itself is
 * left to `Travel`, which plays the animation and then updates the board. The finished `BoardMove`
 * is yielded last, as callers expect.
 */
#include "board/behaviors/MovingBehaviors.h"

#include "board/model/Board.h"
#include "board/pieces/BoardPiece.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/runtime/Random.h"
#include "presentation/animators/BoardPieceAnimator.h"

namespace VEXO::Castellune {
namespace {

/// Walks to the cell, or takes the prey on it. The piece stands on the cell once it ends.
Routine Travel(Handle<BoardPiece> piece, Handle<IBoard> board, Vec3i to, Handle<BoardPiece> prey = nullptr)
{
    constexpr float Speed = 1.0F;
    const Vec3 start = board->CellToWorldCentered(piece->Cell());
    const Vec3 end = board->CellToWorldCentered(to);

    const Handle animator = piece->Animator();
    // The prey decides the animation: with one it is an attack, without one a plain move.
    const Routine animation = prey ? animator->Attak(start, end, prey, Speed) : animator->Move(start, end, Speed);
    while (animation.Step()) {
        co_yield animation.Current();
    }
    // The cell changes after the animation has ended, so a routine dropped midway leaves the piece
    // on its old cell and the prey on the board.
    piece->SetCell(to);
    if (board->ContainsPiece(prey)) {
        board->RemovePiece(prey);
    }
}

/// The record of a travel from the piece's cell to this one.
BoardMove PlannedMove(Handle<BoardPiece> piece, Handle<IBoard> board, Vec3i to)
{
    return {.piece = piece, .board = board, .from = piece->Cell(), .to = to};
}

/// The same, yielding the move last.
Routine TravelAndReport(Handle<BoardPiece> piece, Handle<IBoard> board, Vec3i to, Handle<BoardPiece> prey = nullptr)
{
    // Recorded before the travel, which overwrites the piece's cell. For a step from (1, 1, 0) to
    // (2, 1, 0), a record made afterwards would have (2, 1, 0) at both ends.
    const BoardMove move = PlannedMove(piece, board, to);
    const Routine travel = Travel(piece, board, to, prey);
    while (travel.Step()) {
        co_yield travel.Current();
    }
    co_yield move;
}

// The piece's moves without those cells on which `GetPiece` finds something; `includeSubBoards`
// and `blockers` are passed to that search unchanged. The order of the moves is kept.
CellList FreeMoves(BoardPiece& piece, IBoard& board, bool includeSubBoards, const BoardPieceType* blockers)
{
    CellList moves = piece.ComputeMoves(board);
    std::erase_if(moves, [&](Vec3i cell) { return board.GetPiece(cell, includeSubBoards, blockers) != nullptr; });
    return moves;
}

}  // namespace

void BehaviorAggressive::Describe(TypeBuilder<BehaviorAggressive>& type)
{
    type.Base<BoardPieceBehaviorBase>();
}

PieceList BehaviorAggressive::FindPrey(BoardPiece& piece, IBoard& board) const
{
    PieceList preys;
    for (const Vec3i& cell : piece.ComputeMoves(board)) {
        // A piece on a reachable cell is not enough: it must also count as prey of this very
        // piece.
        if (BoardPiece* found = board.GetPiece(cell, true, chessPieceType);
            found != nullptr && found->IsPreyOf(piece)) {
            preys.emplace_back(found);
        }
    }
    return preys;
}

bool BehaviorAggressive::CanBehave(BoardPiece& piece, IBoard& board)
{
    return !FindPrey(piece, board).empty();
}

Routine BehaviorAggressive::ComputeBehavior(Handle<BoardPiece> piece, Handle<IBoard> board)
{
    // The search runs afresh instead of relying on an earlier `CanBehave`, since the board may
    // have changed in between. The prey's handle and cell are passed by value, so the routine
    // keeps its own copies once this list is gone.
    const PieceList preys = FindPrey(*piece, *board);
    return preys.empty() ? Routine() : TravelAndReport(piece, board, preys.front()->Cell(), preys.front());
}

void BehaviorPath::Describe(TypeBuilder<BehaviorPath>& type)
{
    type.Base<BoardPieceBehaviorBase>().Field("path", &BehaviorPath::path);
}

CellList BehaviorPath::GetMoves(BoardPiece& piece, IBoard& board) const
{
    return FreeMoves(piece, board, chessPieceType != nullptr, nullptr);
}

int BehaviorPath::FindPath(Vec3i from, const CellList& moves) const
{
    // The difference is taken in whole cells and then converted, as `glm::length` works on
    // floating-point vectors.
    const auto distanceTo = [&](int index) { return glm::length(Vec3(path[index] - from)); };
    int nearest = -1;
    for (int index = 0; index < std::ssize(path); ++index) {
        // The strict comparison lets the lower index win a tie. From (4, 0, 0), with path cells
        // (3, 0, 0) at index 1 and (5, 0, 0) at index 2 both reachable, each is 1 away and the
        // result is 1.
        if (std::ranges::count(moves, path[index]) > 0 && (nearest < 0 || distanceTo(index) < distanceTo(nearest))) {
            nearest = index;
        }
    }
    return nearest;
}

int BehaviorPath::NextIndex(BoardPiece& piece, IBoard& board) const
{
    // Must come before `path[indexPath]` below, which has no element to read in an empty path.
    if (path.empty()) {
        return -1;
    }
    const CellList moves = GetMoves(piece, board);
    // The remembered cell has precedence, even if another is nearer. With `indexPath` 2 blocked
    // and cells 0 and 3 reachable at distances 3 and 1, the piece goes on from 3 and skips what
    // lies between.
    return std::ranges::count(moves, path[indexPath]) > 0 ? indexPath : FindPath(piece.Cell(), moves);
}

bool BehaviorPath::CanBehave(BoardPiece& piece, IBoard& board)
{
    return NextIndex(piece, board) >= 0;
}

Routine BehaviorPath::ComputeBehavior(Handle<BoardPiece> piece, Handle<IBoard> board)
{
    const int index = NextIndex(*piece, *board);
    if (index < 0) {
        co_return;
    }
    // Stores the index actually chosen, which differs from the old one after a detour. In a path
    // of four cells, arriving at index 3 later sets it to (3 + 1) % 4 = 0, which closes the loop.
    // That happens before the move is yielded, so a caller that stops at the move still leaves the
    // path advanced.
    indexPath = index;
    const BoardMove move = PlannedMove(piece, board, path[index]);
    const Routine walk = Travel(piece, board, path[index]);
    while (walk.Step()) {
        co_yield walk.Current();
    }
    // Only a walk that arrived moves the guard on, so that one stopped on its way sets out for the same cell again.
    indexPath = (index + 1) % static_cast<int>(path.size());
    co_yield move;
}

void BehaviorRandomMove::Describe(TypeBuilder<BehaviorRandomMove>& type)
{
    type.Base<BoardPieceBehaviorBase>();
}

CellList BehaviorRandomMove::GetMoves(BoardPiece& piece, IBoard& board) const
{
    // Any other kind of board gives an empty list, and with it a false `CanBehave` and an empty
    // routine.
    return dynamic_cast<Board*>(&board) != nullptr ? FreeMoves(piece, board, true, chessPieceType) : CellList();
}

bool BehaviorRandomMove::CanBehave(BoardPiece& piece, IBoard& board)
{
    return !GetMoves(piece, board).empty();
}

Routine BehaviorRandomMove::ComputeBehavior(Handle<BoardPiece> piece, Handle<IBoard> board)
{
    // Drawn from a fresh list, and only if it holds something, since there is no cell to pick from
    // an empty one.
    const CellList moves = GetMoves(*piece, *board);
    return moves.empty() ? Routine()
                         : TravelAndReport(piece, board, moves[GetRandom().Range(0, static_cast<int>(moves.size()))]);
}

}  // namespace VEXO::Castellune
