// Bands of rays along a line, whose outer edge makes the surf.
#pragma once

#include "core/Engine.h"

namespace engine {
struct Mesh;
class MeshRenderer;
class PolygonCollider2D;
}  // namespace engine

namespace VEXO::Castellune {

class Line;

/// Each sample of the line gives an inner vertex and then an outer one, on the line's left.
class WaveBand : public Component {
public:
    static void Describe(TypeBuilder<WaveBand>& type);

protected:
    void OnLoaded() override;
    void OnCreated() override;

    /// Gives the renderer an empty mesh with the triangles that join so many samples.
    Mesh& NewBand(int sampleCount);

    Handle<MeshRenderer> meshRenderer;
    Handle<Line> line;
    int segments = 10;
    float rayLenght = 0.5F;
    float time = 0.0F;

private:
    /// For designers, who may trace the line along it.
    Handle<PolygonCollider2D> polygonCollider;
    /// Draws the vertices, for designers.
    bool verticesGizmo = false;
};

/// Stays as it was built.
class WavesFX final : public WaveBand {
public:
    static void Describe(TypeBuilder<WavesFX>& type);

private:
    void OnStart() override;
};

/// Its outer edge comes and goes. The texture's bottom lies on the inner edge, and its top on the outer.
class WavesFx2 final : public WaveBand {
public:
    static void Describe(TypeBuilder<WavesFx2>& type);

private:
    void OnStart() override;
    void OnUpdate() override;

    void Initialize_Conditional();
    void CreateMesh();
    void UpdateMesh();

    /// Clearing it builds the band anew, as after an edit of the line.
    bool initialized = false;
    float zOffset = 0.0F;
    /// How far the inner edge lies on the line's right.
    float externalDecal = 0.0F;
    float minimalThickness = 0.0F;
    float timeScale = 0.0F;
    std::vector<Vec3> normals;
};

}  // namespace VEXO::Castellune
