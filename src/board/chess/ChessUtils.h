// Chess questions about real pieces, and the playing of a move on screen. Main thread only.
#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "board/chess/ChessPieceKinds.h"

namespace VEXO::Castellune::ChessUtils {

/// Pieces with their moves, in board order.
using PieceMoves = std::vector<std::pair<Handle<BoardPiece>, CellList>>;

/// The first eatable piece of another team on the cell.
BoardPiece* FindPrey(const BoardPiece& piece, const IBoard& board, Vec3i cell);
bool CanMove(IBoardPiece& piece, IBoard& board, Vec3i to);
/// The move nearest to a world point, the earlier one on a tie; the zero cell when the piece has none.
Vec3i GetShortestAvailableMove(IBoardPiece& piece, IBoard& board, Vec3 position);
/// Among the pieces of this very board. An empty team stands for any.
BoardPiece* GetNearestChessPiece(const IBoard& board, Vec3 position, std::string_view team = {});
BoardPiece* GetKing(std::string_view team, const IBoard& board);
/// The team's chess pieces that can move.
PieceMoves GetOperationalPiece(IBoard& board, std::string_view team, int depth);
/// The enemy chess pieces that could take `watched` once `piece` has moved to `nextCell`.
PieceList PieceWillBeUnderAttack(BoardPiece& piece, Vec3i nextCell, IBoard& board, const BoardPiece& watched,
                                 int depth);
/// The same, added to the end of `result`, which it returns.
PieceList& PieceWillBeUnderAttack(BoardPiece& piece, Vec3i nextCell, IBoard& board, const BoardPiece& watched,
                                  int depth, PieceList& result);

/// Walks or attacks from one world point to another, handing on the animator's steps one by one. A prey reacts and
/// leaves the board, and is then yielded as a `Handle<BoardPiece>`. The piece's cell changes last.
Routine MovePieces(Handle<BoardPiece> piece, Handle<Board> board, Vec3 from, Vec3 to);
/// The same between two cells, first marking the piece as having moved.
Routine MovePieces(Handle<BoardPiece> piece, Handle<Board> board, Vec3i from, Vec3i to);
/// Takes a move back: the piece returns to the cell, and nothing on the way is told. A prey that has stepped there
/// meanwhile is taken, and put away like any other.
Routine WalkBack(Handle<BoardPiece> piece, Handle<Board> board, Vec3i cell);

}  // namespace VEXO::Castellune::ChessUtils
