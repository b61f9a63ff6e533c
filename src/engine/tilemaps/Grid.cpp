/*
 * Converts between grid cells and points, going through the grid's local space, where cells line
 * up with the axes.
 */
#include "engine/tilemaps/Grid.h"

#include "engine/objects/Transform.h"
#include "engine/reflection/TypeBuilder.h"

namespace engine {

Vec3i CellAt(Vec3 localPoint, Vec3 cellSize)
{
    // A corner that went to the world and back must still land in its own cell.
    constexpr float Slack = 1e-4F;
    Vec3i cell;
    for (const int axis : {0, 1, 2}) {
        // With a size of 1, -0.3 falls in cell -1 and 2.99995 in cell 3. An axis of size 0 is flat
        // and stays at 0.
        cell[axis] = cellSize[axis] != 0.0F ? FloorToInt(localPoint[axis] / cellSize[axis] + Slack) : 0;
    }
    return cell;
}

void Grid::Describe(TypeBuilder<Grid>& type)
{
    type.Base<Component>().Field("cellSize", &Grid::cellSize);
}

Vec3 Grid::CellToWorld(Vec3i cell) const
{
    return transform().ToWorld(CellToLocal(cell));
}

Vec3 Grid::CellCenterWorld(Vec3i cell) const
{
    // Half a cell is added before the transform, so it follows the grid's rotation.
    return transform().ToWorld(CellToLocal(cell) + cellSize * 0.5F);
}

Vec3i Grid::LocalToCell(Vec3 localPoint) const
{
    return CellAt(localPoint, cellSize);
}

Vec3i Grid::WorldToCell(Vec3 worldPoint) const
{
    return LocalToCell(transform().ToLocal(worldPoint));
}

}  // namespace engine
