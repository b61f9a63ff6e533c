#pragma once

#include "engine/math/Math.h"
#include "engine/objects/Component.h"

namespace engine {

/// The cell that holds a point. Along an axis on which cells have no size, as is usual for z, it is 0.
Vec3i CellAt(Vec3 localPoint, Vec3 cellSize);

/// Divides its object's plane into cells. Cell (0, 0) has its lower left corner on the object.
class Grid final : public Component {
public:
    static constexpr Vec3 DefaultCellSize{1.0F, 1.0F, 0.0F};
    /// Cells lie from -CellReach to CellReach - 1 on each axis: a float tells apart the corners and the middles of
    /// these, and the sum of two of them is an int.
    static constexpr int CellReach = 1 << 22;

    static void Describe(TypeBuilder<Grid>& type);

    /// The cell's lower left corner.
    Vec3 CellToLocal(Vec3i cell) const { return Vec3(cell) * cellSize; }
    Vec3 CellToWorld(Vec3i cell) const;
    Vec3 CellCenterWorld(Vec3i cell) const;
    Vec3i LocalToCell(Vec3 localPoint) const;
    Vec3i WorldToCell(Vec3 worldPoint) const;

    Vec3 cellSize = DefaultCellSize;
};

}  // namespace engine
