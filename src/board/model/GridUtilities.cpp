/*
 * Finds the middle of a cell by adding half its size to its corner.
 */
#include "board/model/GridUtilities.h"

#include "engine/tilemaps/Grid.h"

namespace VEXO::Castellune::GridUtilities {

Vec3 CellToWorldCentered(const Grid& grid, Vec3i cell)
{
    // A corner at (4, 3, 7) with cells of 2 by 1 gives (5, 3.5, 7).
    return grid.CellToWorld(cell) + Vec3(Vec2(grid.cellSize) * 0.5F, 0.0F);
}

}  // namespace VEXO::Castellune::GridUtilities
