// From a box in the world to the cells around it.
#pragma once

#include <vector>

#include "core/Engine.h"

namespace engine {
class Grid;
}

namespace VEXO::BoundsIntUtils {

/// The result's `position` is the cell at the centre of the box, not its corner, as `Cells` expects.
BoundsInt From(const Grid& grid, const Bounds& bounds);

/// The cells around `bounds.position`, column by column from the bottom left. They are no exact cover: callers keep
/// those that their board or collider contains.
std::vector<Vec3i> Cells(const BoundsInt& bounds);

}  // namespace VEXO::BoundsIntUtils
