#pragma once

#include <vector>

#include "engine/graphics/Renderer.h"

namespace engine {

/// Flat triangles; z is ignored.
struct Mesh {
    static void Describe(TypeBuilder<Mesh>& type);

    /// One unit square, centred on the origin.
    static Mesh Quad();

    std::vector<Vec3> vertices;
    /// Three vertex indices for each.
    std::vector<int> triangles;
    /// One for each vertex; without them all are (0, 0).
    std::vector<Vec2> uv;
};

/// Holds a mesh, which may be changed at any time, and draws it with its material.
class MeshRenderer final : public Renderer {
public:
    static void Describe(TypeBuilder<MeshRenderer>& type);

    Rect LocalBounds() const override;
    void Draw(DrawList& list) const override;

    Mesh mesh = Mesh::Quad();
};

}  // namespace engine
