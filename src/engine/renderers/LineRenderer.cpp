/*
 * Draws a line through points given in world or local space. Bounds and drawing both start from
 * `LocalPoints`, so they work on the same flattened local points.
 */
#include "engine/renderers/LineRenderer.h"

#include "engine/graphics/DrawList.h"
#include "engine/objects/Transform.h"
#include "engine/reflection/TypeBuilder.h"

namespace engine {

void LineRenderer::Describe(TypeBuilder<LineRenderer>& type)
{
    type.Base<Renderer>()
        .Field("points", &LineRenderer::points)
        .Field("width", &LineRenderer::width)
        .Field("color", &LineRenderer::color)
        .Field("loop", &LineRenderer::loop)
        .Field("useWorldSpace", &LineRenderer::useWorldSpace);
}

Rect LineRenderer::LocalBounds() const
{
    const std::vector<Vec2> local = LocalPoints();
    // Starting from the first point, not the origin, keeps a distant line's bounds tight.
    Vec2 min = local.empty() ? Vec2() : local.front();
    Vec2 max = min;
    for (const Vec2& point : local) {
        // At width 0.1, a point at x = 2 covers 1.9 to 2.1.
        min = glm::min(min, point - width);
        max = glm::max(max, point + width);
    }
    return Rect::FromMinMax(min, max);
}

void LineRenderer::Draw(DrawList& list) const
{
    list.AddLine(LocalPoints(), width, transform().LocalToWorld(), color * material.color, loop);
}

std::vector<Vec2> LineRenderer::LocalPoints() const
{
    std::vector<Vec2> local;
    for (const Vec3& point : points) {
        // `Draw` applies the object's matrix to every point, so world points must have it undone
        // first.
        local.emplace_back(useWorldSpace ? transform().ToLocal(point) : point);
    }
    return local;
}

}  // namespace engine
