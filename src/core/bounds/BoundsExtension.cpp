/*
 * Tests a box against another side by side and stops at the first side that sticks out.
 */
#include "core/bounds/BoundsExtension.h"

#include <array>

namespace VEXO::BoundsExtension {

bool BoundsContainsBounds(const Bounds& outer, const Bounds& inner, float& scale, bool x, bool y, bool z)
{
    scale = 1.0F;
    const std::array tested{x, y, z};
    for (int axis = 0; axis < Vec3::length(); ++axis) {
        if (!tested[axis]) {
            continue;
        }
        for (const float side : {1.0F, -1.0F}) {
            const float reach = side * inner.Extents()[axis];
            // The other axes stay at the outer centre, so only the tested axis can fail.
            Vec3 point = outer.center;
            point[axis] = inner.center[axis] + reach;
            if (outer.Contains(point)) {
                continue;
            }
            // No scaling brings in a box that is flat on this axis.
            if (reach != 0.0F) {
                const float wall = outer.center[axis] + side * outer.Extents()[axis];
                // With a wall at 5, an inner centre at 3 and a reach of 4, the factor is (5 - 3) /
                // 4 = 0.5.
                scale = std::min(scale, (wall - inner.center[axis]) / reach);
            }
            return false;
        }
    }
    return true;
}

}  // namespace VEXO::BoundsExtension
