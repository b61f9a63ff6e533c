/*
 * Draws a triangle mesh with the material's texture and colour. The vertices are built anew from
 * mesh and material on each draw, so a change to either shows the next time.
 */
#include "engine/renderers/MeshRenderer.h"

#include "engine/graphics/DrawList.h"
#include "engine/objects/Transform.h"
#include "engine/reflection/TypeBuilder.h"

namespace engine {

void Mesh::Describe(TypeBuilder<Mesh>& type)
{
    type.Field("vertices", &Mesh::vertices).Field("triangles", &Mesh::triangles).Field("uv", &Mesh::uv);
}

Mesh Mesh::Quad()
{
    Mesh quad{.triangles = {0, 1, 2, 0, 2, 3}, .uv = {{0, 0}, {1, 0}, {1, 1}, {0, 1}}};
    // The texture corners double as positions: (0, 0) becomes (-0.5, -0.5) and (1, 1) becomes
    // (0.5, 0.5).
    for (const Vec2& corner : quad.uv) {
        quad.vertices.emplace_back(corner - 0.5F, 0.0F);
    }
    return quad;
}

void MeshRenderer::Describe(TypeBuilder<MeshRenderer>& type)
{
    type.Base<Renderer>().Field("mesh", &MeshRenderer::mesh);
}

Rect MeshRenderer::LocalBounds() const
{
    // An empty mesh gives an empty rectangle at the origin.
    Vec2 min = mesh.vertices.empty() ? Vec3() : mesh.vertices.front();
    Vec2 max = min;
    for (const Vec3& vertex : mesh.vertices) {
        min = glm::min(min, Vec2(vertex));
        max = glm::max(max, Vec2(vertex));
    }
    return Rect::FromMinMax(min, max);
}

void MeshRenderer::Draw(DrawList& list) const
{
    // Only the fraction counts, so 3.25 becomes 0.25 and -0.25 becomes 0.75. A repeating texture
    // looks the same, with smaller coordinates.
    const Vec2 offset = glm::fract(material.textureOffset);
    std::vector<Vertex> corners;
    for (std::size_t index = 0; index < mesh.vertices.size(); ++index) {
        const Vec2 uv = index < mesh.uv.size() ? mesh.uv[index] : Vec2();
        corners.push_back({mesh.vertices[index], uv * material.textureScale + offset, material.color});
    }
    list.AddTriangles(material.mainTexture, corners, mesh.triangles, transform().LocalToWorld());
}

}  // namespace engine
