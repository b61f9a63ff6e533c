// A board's answers about its cells.
#include "board/model/Board.h"
#include "board/model/BoardCollider.h"
#include "board/model/TilemapCollider2D.h"
#include "core/bounds/BoundsIntUtils.h"
#include "engine/tilemaps/Grid.h"

namespace VEXO::Castellune {
namespace {

/// Every cell of the box that the board holds, the box being read from its corner. Whole boards and world bounds are
/// enumerated so, since the cells that `BoundsIntUtils` gives around a middle cell miss the last column of a box five
/// cells wide, and the only cell of a box one cell wide.
CellList CellsFromCorner(const Board& board, const BoundsInt& box)
{
    CellList found;
    // `Max` is exclusive: a box from (2, 0) to (4, 1) asks about (2, 0) and (3, 0).
    for (int x = box.Min().x; x < box.Max().x; ++x) {
        for (int y = box.Min().y; y < box.Max().y; ++y) {
            if (board.ContainsCell(x, y, false)) {
                found.emplace_back(x, y, 0);
            }
        }
    }
    return found;
}

CellList CellsWithin(const Board& board, const Bounds& bounds)
{
    CellList cells = CellsFromCorner(board, board.CellsUnder(bounds));
    // `CellsUnder` also gives cells that the bounds merely touch, so the middle decides. With unit
    // cells, bounds from 0.6 to 2.2 in x touch columns 0, 1 and 2, but only the middle of column
    // 1, at 1.5, lies inside. The depth is set to that of the bounds, so that only x and y count.
    std::erase_if(cells, [&](Vec3i cell) {
        return !bounds.Contains(Vec3(Vec2(board.CellToWorldCentered(cell)), bounds.center.z));
    });
    return cells;
}

// Keeps the order of the cells. The conversion is either `CellToWorld` or `CellToWorldCentered`.
std::vector<Vec3> Convert(const Board& board, const CellList& cells, Vec3 (IBoard::*conversion)(Vec3i) const)
{
    std::vector<Vec3> positions;
    for (const Vec3i& cell : cells) {
        positions.push_back((board.*conversion)(cell));
    }
    return positions;
}

}  // namespace

bool Board::ContainsCell(Vec3 position, bool includeSubBoards) const
{
    if (navigation->OverlapPoint(Vec2(position))) {
        return true;
    }
    return includeSubBoards && std::ranges::any_of(Searched(true), [position](const Board* subBoard) {
               // Composite sub-boards are passed over because the `navigation` of a board that is
               // not composite already covers theirs.
               return !subBoard->composite && subBoard->ContainsCell(position, true);
           });
}

bool Board::ContainsCell(Vec3i cell, bool /*includeSubBoards*/) const
{
    // The middle is tested because a corner is shared with the neighbouring cells and could be
    // answered by one of them.
    return ContainsCell(CellToWorldCentered(cell), false);
}

bool Board::ContainsCell(int x, int y, bool includeSubBoards) const
{
    return ContainsCell(Vec3i(x, y, 0), includeSubBoards);
}

bool Board::IsNavigableCell(Vec3 position, bool includeSubBoards) const
{
    // A board that is not navigable refuses its own cells only; the sub-boards are still asked.
    if (navigable && navigation->OverlapPoint(Vec2(position))) {
        return true;
    }
    return includeSubBoards && std::ranges::any_of(Searched(true), [position](const Board* subBoard) {
               // Unlike in `ContainsCell`, a sub-board whose own object is switched off adds
               // nothing, and composite ones are asked as well, since each carries its own
               // navigable flag.
               return subBoard->object().IsActiveSelf() && subBoard->IsNavigableCell(position, true);
           });
}

bool Board::IsNavigableCell(Vec3i cell, bool includeSubBoards) const
{
    // The cell is read on this board's grid. Sub-boards get the world point, so their grids may
    // differ.
    return IsNavigableCell(CellToWorldCentered(cell), includeSubBoards);
}

bool Board::IsNavigableCell(int x, int y, bool includeSubBoards) const
{
    return IsNavigableCell(Vec3i(x, y, 0), includeSubBoards);
}

Board* Board::GetContainer(Vec3 position, bool includeSubBoards)
{
    // This board goes first, then each branch to its full depth. A point on a merged composite
    // board therefore gives the board it is merged into.
    if (ContainsCell(position, false)) {
        return this;
    }
    for (Board* subBoard : Searched(includeSubBoards)) {
        if (Board* container = subBoard->GetContainer(position, includeSubBoards)) {
            return container;
        }
    }
    return nullptr;
}

CellList Board::GetCells() const
{
    // The bounds are a plain rectangle, so holes and gaps between merged layers are enumerated too
    // and then refused by `ContainsCell`.
    return CellsFromCorner(*this, CellsUnder(navigation->WorldBounds()));
}

CellList Board::GetCells(const BoundsInt& inBounds) const
{
    CellList cells = BoundsIntUtils::Cells(inBounds);
    // The cell form of `ContainsCell` looks only at this board, so cells of separate sub-boards
    // are removed.
    std::erase_if(cells, [this](Vec3i cell) { return !ContainsCell(cell, false); });
    return cells;
}

std::vector<Vec3> Board::GetCellPositions() const
{
    return Convert(*this, GetCells(), &IBoard::CellToWorld);
}

std::vector<Vec3> Board::GetCellPositions(const BoundsInt& inBounds) const
{
    return Convert(*this, GetCells(inBounds), &IBoard::CellToWorld);
}

std::vector<Vec3> Board::GetCellPositions(const Bounds& bounds) const
{
    // The middle decides which cells are taken, but the corner is returned, and it may lie outside
    // the bounds. With unit cells, bounds starting at 0.2 take the cell with its middle at 0.5 and
    // give its corner at 0.
    return Convert(*this, CellsWithin(*this, bounds), &IBoard::CellToWorld);
}

std::vector<Vec3> Board::GetCellCenteredPositions() const
{
    return Convert(*this, GetCells(), &IBoard::CellToWorldCentered);
}

std::vector<Vec3> Board::GetCellCenteredPositions(const BoundsInt& inBounds) const
{
    return Convert(*this, GetCells(inBounds), &IBoard::CellToWorldCentered);
}

std::vector<Vec3> Board::GetCellCenteredPositions(const Bounds& bounds) const
{
    return Convert(*this, CellsWithin(*this, bounds), &IBoard::CellToWorldCentered);
}

std::shared_ptr<const std::unordered_set<Vec3i>> Board::CellSnapshot() const
{
    // A united collider is broken up into its layers, so that merging or hiding a composite board
    // changes the list and thereby the shape. Any other collider stands for itself.
    const auto* united = navigation.As<BoardCollider>();
    std::vector<ShapePart> shape;
    for (const Collider2D* part : united != nullptr ? united->Parts() : std::vector<const Collider2D*>{navigation}) {
        const auto* tiles = dynamic_cast<const TilemapCollider2D*>(part);
        // The revision is there for tiles edited within unchanged bounds. Other kinds of collider
        // have 0 here and are told apart by id and bounds.
        shape.push_back({part->InstanceId(), tiles != nullptr ? tiles->Revision() : 0, part->WorldBounds()});
    }
    // The parts are compared in order, which works because `Parts` walks the tree the same way
    // each time.
    if (!snapshot || shape != snapshotShape) {
        const CellList all = GetCells();
        // A new set is made instead of altering the old one, so whoever still holds an earlier
        // snapshot keeps it unchanged.
        snapshot = std::make_shared<std::unordered_set<Vec3i>>(all.begin(), all.end());
        snapshotShape = std::move(shape);
    }
    return snapshot;
}

}  // namespace VEXO::Castellune
