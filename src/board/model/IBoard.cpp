/*
 * Turns world points into cells and back for any board, and reduces the convenient forms of the
 * piece queries to those that take a cell. The conversions fetch the grid through `GridOf`, so a
 * board without one fails there with a clear error. The queries for simulated pieces end in a
 * throw unless a board overrides them.
 */
#include "board/model/IBoard.h"

#include "board/model/GridUtilities.h"
#include "engine/tilemaps/Grid.h"

namespace VEXO::Castellune {
namespace {

const Grid& GridOf(const IBoard& board)
{
    // Asked for at each call and not kept, since a board may take its grid from another board.
    const Grid* grid = board.Grid();
    if (grid == nullptr) {
        throw MissingReferenceError("The board has no grid.");
    }
    return *grid;
}

// `[[noreturn]]` lets the functions below that have a result end without a `return`.
[[noreturn]] void ThrowNotSimulated()
{
    throw NotSupportedError("A real board holds no simulated pieces.");
}

}  // namespace

Vec3i IBoard::WorldToCell(Vec3 position) const
{
    const Vec3i cell = GridOf(*this).WorldToCell(position);
    // The depth is set to 0, so that cells under points of different depth compare equal and match
    // those in a set such as `CellSnapshot`.
    return {cell.x, cell.y, 0};
}

Vec3 IBoard::CellToWorld(Vec3i cell) const
{
    return GridOf(*this).CellToWorld(cell);
}

Vec3 IBoard::CellToWorldCentered(Vec3i cell) const
{
    return GridUtilities::CellToWorldCentered(GridOf(*this), cell);
}

Vec3 IBoard::NormalizeWorld(Vec3 position) const
{
    // Takes the cell straight from the grid, because `WorldToCell` of this class would drop its
    // depth.
    return CellToWorldCentered(GridOf(*this).WorldToCell(position));
}

BoundsInt IBoard::CellsUnder(const Bounds& bounds) const
{
    const Vec3i first = WorldToCell(bounds.Min());
    // The second value is a size, and both end cells count, hence the 1. With unit cells, x from
    // 0.5 to 2.5 covers columns 0 to 2, so the size is 2 - 0 + 1 = 3. An upper edge right on a
    // border takes in the next column as well.
    return {first, WorldToCell(bounds.Max()) - first + 1};
}

BoardPiece* IBoard::GetPiece(Vec3 position, bool includeSubBoards, const BoardPieceType* type) const
{
    // The point is read on this board's grid, so it throws when there is none.
    return GetPiece(WorldToCell(position), includeSubBoards, type);
}

BoardPiece* IBoard::GetPiece(int x, int y, bool includeSubBoards, const BoardPieceType* type) const
{
    return GetPiece(Vec3i(x, y, 0), includeSubBoards, type);
}

PieceList IBoard::GetPieces(int x, int y, bool includeSubBoards, const BoardPieceType* type) const
{
    return GetPieces(Vec3i(x, y, 0), includeSubBoards, type);
}

IBoardPiece* IBoard::GetPieceBase(Vec3 position, bool includeSubBoards, const BoardPieceType* type) const
{
    // Ends in the cell form below, so a board that overrides that one is reached from here too.
    return GetPieceBase(WorldToCell(position), includeSubBoards, type);
}

IBoardPiece* IBoard::GetPieceBase(int x, int y, bool includeSubBoards, const BoardPieceType* type) const
{
    return GetPieceBase(Vec3i(x, y, 0), includeSubBoards, type);
}

// `Board` overrides none of the functions from here on, so calling them on it throws, even those
// that only ask.
void IBoard::AddPieceBase(IBoardPiece*)
{
    ThrowNotSimulated();
}

void IBoard::RemovePieceBase(const IBoardPiece*)
{
    ThrowNotSimulated();
}

bool IBoard::ContainsPieceBase(const IBoardPiece*) const
{
    ThrowNotSimulated();
}

IBoard* IBoard::GetContainer2(const IBoardPiece*, bool)
{
    ThrowNotSimulated();
}

IBoardPiece* IBoard::GetPieceBase(Vec3i, bool, const BoardPieceType*) const
{
    ThrowNotSimulated();
}

std::vector<IBoardPiece*> IBoard::GetPiecesBase(bool, const BoardPieceType*) const
{
    ThrowNotSimulated();
}

std::vector<IBoardPiece*> IBoard::GetPiecesBase(Vec3i, bool, const BoardPieceType*) const
{
    ThrowNotSimulated();
}

}  // namespace VEXO::Castellune
