#include "core/bounds/BoundsIntUtils.h"

#include "engine/tilemaps/Grid.h"

namespace VEXO::BoundsIntUtils {

BoundsInt From(const Grid& grid, const Bounds& bounds)
{
    return {grid.WorldToCell(bounds.center),
            {RoundToInt(bounds.size.x), RoundToInt(bounds.size.y), RoundToInt(bounds.size.z)}};
}

std::vector<Vec3i> Cells(const BoundsInt& bounds)
{
    const Vec2 half = Vec2(bounds.size) * 0.5F;
    const Vec2i origin = Vec2i(bounds.position) - 1;
    // The axes round on opposite sides, and the boards that are laid out rest on that.
    const Vec2i min = origin - Vec2i(CeilToInt(half.x), RoundToInt(half.y));
    const Vec2i max = origin + Vec2i(RoundToInt(half.x), CeilToInt(half.y));

    std::vector<Vec3i> cells;
    for (int x = min.x; x <= max.x; ++x) {
        for (int y = min.y; y <= max.y; ++y) {
            cells.emplace_back(x, y, bounds.position.z);
        }
    }
    return cells;
}

}  // namespace VEXO::BoundsIntUtils
