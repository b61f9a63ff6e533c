#pragma once

#include <vector>

#include "engine/graphics/Renderer.h"

namespace engine {

/// A ribbon of one colour through some points.
class LineRenderer final : public Renderer {
public:
    static void Describe(TypeBuilder<LineRenderer>& type);

    Rect LocalBounds() const override;
    void Draw(DrawList& list) const override;

    std::vector<Vec3> points;
    float width = 0.1F;
    Color color = Color::White();
    bool loop = false;
    bool useWorldSpace = true;

private:
    std::vector<Vec2> LocalPoints() const;
};

}  // namespace engine
