#pragma once

#include "board/Fwd.h"

namespace VEXO::Castellune::GridUtilities {

/// The middle of a cell, at the depth of its corner.
Vec3 CellToWorldCentered(const Grid& grid, Vec3i cell);

}  // namespace VEXO::Castellune::GridUtilities
