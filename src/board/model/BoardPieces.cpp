// A board's registry of pieces, and its answers about them.
#include "board/model/Board.h"
#include "board/pieces/BoardPiece.h"
#include "presentation/renderers/BoardLayer.h"
#include "presentation/renderers/BoardObjectRenderer.h"

namespace VEXO::Castellune {
namespace {

// A piece also counts as inactive when an object above it is switched off.
bool IsActive(const BoardPiece* piece)
{
    return piece != nullptr && piece->object().IsActiveInHierarchy();
}

bool StandsOn(const BoardPiece* piece, Vec3i cell, const BoardPieceType* type)
{
    // Depth is ignored: a piece at (2, 3, 1) stands on cell (2, 3, 0).
    return piece != nullptr && Vec2i(piece->Cell()) == Vec2i(cell) && piece->IsOfType(type);
}

bool Holds(const PieceList& pieces, const BoardPiece* piece)
{
    // Null is refused first, because the entry of a destroyed piece reads null and would otherwise
    // match it.
    return piece != nullptr && std::ranges::any_of(pieces, [piece](const auto& held) { return held == piece; });
}

/// The cell of `to` that lies over a cell of `from`.
Vec3i Translate(Vec3i cell, const Board& from, const Board& to)
{
    // Boards on one grid share their cells. Otherwise the way leads through the world point in the
    // middle of the cell, away from its borders. With unit grids whose origins are 10 apart in x,
    // cell (12, 3) has its middle at (12.5, 3.5) and becomes (2, 3) on the other.
    return from.Grid() == to.Grid() ? cell : to.WorldToCell(from.CellToWorldCentered(cell));
}

void Append(PieceList& list, const PieceList& more)
{
    list.insert(list.end(), more.begin(), more.end());
}

void MoveUnderItsLayer(BoardPiece& piece, const std::vector<Handle<Transform>>& containers)
{
    const auto* renderer = piece.GetComponentInChildren<BoardObjectRenderer>();
    // A piece without a renderer or a layer stays where it is, and so does one whose layer has no
    // container of that name on this board.
    if (renderer == nullptr || renderer->Layer() == nullptr) {
        return;
    }
    const auto container = std::ranges::find_if(containers, [renderer](const Handle<Transform>& candidate) {
        return candidate && candidate->object().name == renderer->Layer()->name;
    });
    if (container != containers.end() && piece.object().Parent() != &(*container)->object()) {
        piece.object().SetParent(&(*container)->object());
    }
}

}  // namespace

void Board::AddPiece(BoardPiece* piece)
{
    const Handle added(piece);
    // Checked before anything is altered, so a refused piece leaves the list and the objects as
    // they were.
    if (Holds(pieces, added)) {
        throw ArgumentError(
            fmt::format("The piece '{}' is already contained in the board '{}'", added->object().name, object().name));
    }
    pieces.emplace_back(&*added);
    MoveUnderItsLayer(*added, piecesContainers);
    // Raised last, when the piece is registered and under its layer, so that listeners find it in
    // place.
    PieceAdded.Raise(*this, *added);
}

void Board::RemovePiece(BoardPiece* piece)
{
    const Handle removed(piece);
    // `ContainsPiece` and `GetContainer` with false search the same boards, so passing this check
    // means that a holder is found below.
    if (!ContainsPiece(removed)) {
        throw ArgumentError(
            fmt::format("The piece '{}' is not contained in the board '{}'", removed->object().name, object().name));
    }
    Board& holder = *GetContainer(piece, false);
    // The piece may be held by a composite sub-board, so it is erased from the holder's list and
    // not simply from this one. Its object stays where it is in the scene.
    std::erase(holder.pieces, removed);
    PieceRemoved.Raise(holder, *removed);
}

bool Board::ContainsPiece(const BoardPiece* piece) const
{
    // Even with false, `Searched` gives the composite sub-boards, so their pieces count as this
    // board's.
    return Holds(pieces, piece) ||
           std::ranges::any_of(Searched(false), [piece](const Board* board) { return board->ContainsPiece(piece); });
}

Board* Board::GetContainer(const BoardPiece* piece, bool includeSubBoards)
{
    if (Holds(pieces, piece)) {
        return this;
    }
    for (Board* subBoard : Searched(includeSubBoards)) {
        if (Board* container = subBoard->GetContainer(piece, includeSubBoards)) {
            return container;
        }
    }
    return nullptr;
}

BoardPiece* Board::GetPiece(Vec3i cell, bool includeSubBoards, const BoardPieceType* type) const
{
    for (BoardPiece* piece : pieces) {
        if (StandsOn(piece, cell, type)) {
            // An inactive match ends the search on this board and below it. Coming from a
            // sub-board, the null reads like no match, and the next sub-board is still asked.
            return IsActive(piece) ? piece : nullptr;
        }
    }
    for (const Board* subBoard : Searched(includeSubBoards)) {
        // The cell is translated at each level, because every board reads it on its own grid.
        if (BoardPiece* piece = subBoard->GetPiece(Translate(cell, *this, *subBoard), includeSubBoards, type)) {
            return piece;
        }
    }
    return nullptr;
}

PieceList Board::GetPieces(bool includeSubBoards, const BoardPieceType* type) const
{
    PieceList found;
    for (const Handle<BoardPiece>& piece : pieces) {
        if (IsActive(piece) && piece->IsOfType(type)) {
            found.push_back(piece);
        }
    }
    for (const Board* subBoard : Searched(includeSubBoards)) {
        // This board's pieces come first, then those of each sub-board in the order of the list.
        Append(found, subBoard->GetPieces(includeSubBoards, type));
    }
    return found;
}

PieceList Board::GetPieces(Vec3i cell, bool includeSubBoards, const BoardPieceType* type) const
{
    PieceList found;
    for (const Handle<BoardPiece>& piece : pieces) {
        // Unlike in `GetPiece`, an inactive piece is merely left out, and others on the same cell
        // are still found.
        if (StandsOn(piece, cell, type) && IsActive(piece)) {
            found.push_back(piece);
        }
    }
    for (const Board* subBoard : Searched(includeSubBoards)) {
        Append(found, subBoard->GetPieces(Translate(cell, *this, *subBoard), includeSubBoards, type));
    }
    return found;
}

void Board::GetFellows(PieceList& group, bool includeSubBoards, const std::vector<std::string>& fellows) const
{
    // Goes over a list of its own, so `group` may grow meanwhile. Inactive pieces are not in it.
    for (const Handle<BoardPiece>& piece : GetPieces(includeSubBoards)) {
        const auto& tags = piece->Fellows();
        // One shared tag is enough: a piece tagged a and b is a fellow for b and c. With no tags
        // asked for, nothing is added.
        if (std::ranges::find_first_of(tags, fellows) != tags.end() && !Holds(group, piece)) {
            group.push_back(piece);
        }
    }
}

}  // namespace VEXO::Castellune
