/*
 * Answers questions about real pieces and plays moves as coroutines. The questions walk the
 * board's piece lists and ask the pieces for their moves; what would follow from a move is tried
 * on a `BoardSimulator`, with the piece put on its new cell by a `TrialMove`. The playing routines
 * find the prey first, then run the animation, then change the board and at the end the piece's
 * cell.
 */
#include "board/chess/ChessUtils.h"

#include "board/chess/BoardSimulator.h"
#include "board/chess/TrialMove.h"
#include "board/model/Board.h"
#include "board/pieces/BoardPiece.h"
#include "presentation/animators/BoardPieceAnimator.h"

namespace VEXO::Castellune::ChessUtils {

BoardPiece* FindPrey(const BoardPiece& piece, const IBoard& board, Vec3i cell)
{
    for (BoardPiece* occupant : board.GetPieces(cell, false)) {
        if (occupant->IsPreyOf(piece)) {
            return occupant;
        }
    }
    return nullptr;
}

bool CanMove(IBoardPiece& piece, IBoard& board, Vec3i to)
{
    // Depth 0 is a level at which `MoveRules` still drops cells where the piece would be attacked,
    // if the rules ask for that.
    return piece.Reaches(board, to, 0);
}

Vec3i GetShortestAvailableMove(IBoardPiece& piece, IBoard& board, Vec3 position)
{
    const CellList moves = piece.ComputeMoves(board);
    const auto distance = [&](Vec3i cell) { return glm::distance(board.CellToWorldCentered(cell), position); };
    // `std::ranges::min` needs at least one element, hence the test for an empty list.
    return moves.empty() ? Vec3i() : std::ranges::min(moves, {}, distance);
}

BoardPiece* GetNearestChessPiece(const IBoard& board, Vec3 position, std::string_view team)
{
    // A copy, so that the erasing below leaves the board's own list as it is.
    PieceList candidates = board.Pieces();
    std::erase_if(candidates, [team](const BoardPiece* piece) {
        return piece == nullptr || !IsChessPiece(*piece) || (!team.empty() && piece->Team() != team);
    });
    const auto distance = [&](const BoardPiece* piece) { return glm::distance(piece->WorldPosition(), position); };
    return candidates.empty() ? nullptr : std::ranges::min(candidates, {}, distance).get();
}

BoardPiece* GetKing(std::string_view team, const IBoard& board)
{
    for (BoardPiece* piece : board.GetPieces(true)) {
        if (IsKingOf(team, *piece)) {
            return piece;
        }
    }
    return nullptr;
}

PieceMoves GetOperationalPiece(IBoard& board, std::string_view team, int depth)
{
    PieceMoves operational;
    for (BoardPiece* piece : board.GetPieces(false)) {
        if (IsChessPiece(*piece) && piece->Team() == team) {
            if (CellList moves = piece->ComputeMoves(board, depth); !moves.empty()) {
                operational.emplace_back(piece, std::move(moves));
            }
        }
    }
    return operational;
}

PieceList PieceWillBeUnderAttack(BoardPiece& piece, Vec3i nextCell, IBoard& board, const BoardPiece& watched, int depth)
{
    // Returned by name: returning the reference that the other form gives back would copy the list.
    PieceList result;
    PieceWillBeUnderAttack(piece, nextCell, board, watched, depth, result);
    return result;
}

PieceList& PieceWillBeUnderAttack(BoardPiece& piece, Vec3i nextCell, IBoard& board, const BoardPiece& watched,
                                  int depth, PieceList& result)
{
    // The prey is dropped from the simulator's list alone, so it does not have to be put back on
    // the board afterwards.
    BoardSimulator after(&board);
    if (BoardPiece* prey = FindPrey(piece, after, nextCell)) {
        after.RemovePiece(prey);
    }
    // Held by name so that it lasts through the loop. `watched.Cell()` is read while it is in
    // force: when `watched` is the moving piece itself, the enemies are asked about `nextCell`.
    const TrialMove trial(piece, nextCell);

    for (BoardPiece* other : after.GetPieces(true)) {
        if (IsChessPiece(*other) && other->Team() != piece.Team() && other->Reaches(after, watched.Cell(), depth)) {
            result.emplace_back(other);
        }
    }
    return result;
}

Routine MovePieces(Handle<BoardPiece> piece, Handle<Board> board, Vec3 from, Vec3 to)
{
    constexpr float Speed = 1.0F;
    const Handle<BoardPieceAnimator> animator = piece->Animator();
    // Looked up before the first step, since it decides which animation runs.
    const Handle<BoardPiece> prey = FindPrey(*piece, *board, board->WorldToCell(to));

    const Routine animation = prey ? animator->Attak(from, to, prey, Speed) : animator->Move(from, to, Speed);
    while (animation.Step()) {
        co_yield animation.Current();
    }
    if (!prey) {
        piece->UpdateCellFromPosition(*board);
        co_return;
    }

    co_await prey->OnEaten(piece, board);
    // Covers a prey that `OnEaten` has already taken off the board.
    if (board->ContainsPiece(prey)) {
        board->RemovePiece(prey);
    }
    co_yield prey;
    // An attack is over before its animation is, so the figure may still be on its way.
    piece->SetCellFromPosition(*board, to);
}

Routine MovePieces(Handle<BoardPiece> piece, Handle<Board> board, Vec3i from, Vec3i to)
{
    piece->SetHasMove(true);
    const Routine move = MovePieces(piece, board, board->CellToWorldCentered(from), board->CellToWorldCentered(to));
    while (move.Step()) {
        co_yield move.Current();
    }
}

Routine WalkBack(Handle<BoardPiece> piece, Handle<Board> board, Vec3i cell)
{
    // `MovePieces` takes the prey off the board, so a search after it would no longer find it
    // there.
    const Handle prey = FindPrey(*piece, *board, cell);
    // The world-point form is called, which leaves the moved mark as it is; the cell form would
    // set it.
    co_await MovePieces(piece, board, board->CellToWorldCentered(piece->Cell()), board->CellToWorldCentered(cell));
    piece->SetCell(cell);
    if (prey) {
        prey->object().SetActive(false);
    }
}

}  // namespace VEXO::Castellune::ChessUtils
