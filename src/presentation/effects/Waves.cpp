/*
 * Builds a strip of mesh along a `Line`, as water beside a shore. Samples of the line become pairs
 * of vertices, the inner one at an even index and the outer one, pushed out along the normal,
 * right after it. One kind of band is built once at start; the other keeps its normals and moves
 * the outer edge with noise on update. Both take their triangles from `NewBand`, which empties the
 * mesh, so vertices have to be stored after that call.
 */
#include "presentation/effects/Waves.h"

#include "core/objects/IDependencies.h"
#include "engine/graphics/Overlay.h"
#include "engine/picking/Collider.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/renderers/MeshRenderer.h"
#include "engine/runtime/Time.h"
#include "presentation/effects/Line.h"

namespace VEXO::Castellune {
namespace {

constexpr float FixedBandPhase = 0.16F;
/// How much of the noise the whole line runs through.
constexpr float NoiseSpan = 10.0F;
constexpr float GizmoRadius = 0.05F;

void DrawVertices(const MeshRenderer& renderer, Overlay& overlay)
{
    const std::vector<Vec3>& vertices = renderer.mesh.vertices;
    for (std::size_t index = 0; index < vertices.size(); ++index) {
        const float share = static_cast<float>(index) / static_cast<float>(vertices.size());
        // The first and last pairs are black, and those between run from red to green, which shows
        // the order of the vertices.
        const bool isAtAnEnd = index < 2 || index + 2 >= vertices.size();
        overlay.Sphere(renderer.transform().ToWorld(vertices[index]), GizmoRadius,
                       isAtAnEnd ? Color::Black() : Color{1.0F - share, share, 0.0F});
    }
}

}  // namespace

void WaveBand::Describe(TypeBuilder<WaveBand>& type)
{
    type.Base<Component>()
        .Field("meshRenderer", &WaveBand::meshRenderer)
        .Field("polygonCollider", &WaveBand::polygonCollider)
        .Field("line", &WaveBand::line)
        .Field("segments", &WaveBand::segments)
        .Field("rayLenght", &WaveBand::rayLenght)
        .Field("time", &WaveBand::time)
        .Field("verticesGizmo", &WaveBand::verticesGizmo);
    // The renderer holds the mesh, so content may name it by either role.
    type.Property("meshFilter", &WaveBand::meshRenderer);
}

// Looks for the links before `OnCreated` requires them.
void WaveBand::OnLoaded()
{
    FillFromChildren(meshRenderer, *this);
    FillFromChildren(line, *this);
}

void WaveBand::OnCreated()
{
    RequireLink(meshRenderer, "no meshRenderer found in ", *this);
    RequireLink(line, "no line found in ", *this);
    if (verticesGizmo) {
        Overlay::Drawing().Add(this, [this](Overlay& overlay) { DrawVertices(*meshRenderer, overlay); });
    }
}

// Joins neighbouring pairs with two triangles. Three samples give (0, 1, 3), (0, 3, 2), (2, 3, 5)
// and (2, 5, 4), and a closed line adds (4, 5, 0) and (1, 0, 5) with the same winding. The caller
// must supply two vertices per sample, or the indices point past the end.
Mesh& WaveBand::NewBand(int sampleCount)
{
    Mesh& mesh = meshRenderer->mesh = {};
    for (int inner = 2; inner < 2 * sampleCount; inner += 2) {
        mesh.triangles.insert(mesh.triangles.end(), {inner - 2, inner - 1, inner + 1, inner - 2, inner + 1, inner});
    }
    if (line->ClosedLine && sampleCount > 0) {
        const int last = 2 * sampleCount - 1;
        mesh.triangles.insert(mesh.triangles.end(), {last - 1, last, 0, 1, 0, last});
    }
    return mesh;
}

void WavesFX::Describe(TypeBuilder<WavesFX>& type)
{
    type.Base<WaveBand>();
}

void WavesFX::OnStart()
{
    time += FixedBandPhase;
    std::vector<Vec3> vertices;
    for (int index = 0; index < segments; ++index) {
        const Ray sample = line->GetPointOnLine(static_cast<float>(index) / static_cast<float>(segments));
        vertices.push_back(sample.origin);
        // The sine plus one lies between 0 and 2, so the outer edge stays between the line itself
        // and twice `rayLenght` from it.
        vertices.push_back(sample.origin + sample.direction * rayLenght * (std::sin(time) + 1.0F));
    }
    NewBand(segments).vertices = std::move(vertices);
}

void WavesFx2::Describe(TypeBuilder<WavesFx2>& type)
{
    type.Base<WaveBand>()
        .Field("initialized", &WavesFx2::initialized)
        .Field("zOffset", &WavesFx2::zOffset)
        .Field("externalDecal", &WavesFx2::externalDecal)
        .Field("minimalThickness", &WavesFx2::minimalThickness)
        .Field("timeScale", &WavesFx2::timeScale);
}

void WavesFx2::OnStart()
{
    initialized = false;  // Whatever content says, since no mesh is stored with it.
    Initialize_Conditional();
}

void WavesFx2::Initialize_Conditional()
{
    // The flag is set and its old value tested in one step, so repeated calls from `OnUpdate` do
    // not rebuild the mesh.
    if (!std::exchange(initialized, true)) {
        CreateMesh();
    }
}

void WavesFx2::CreateMesh()
{
    normals.clear();
    const int count = line->ClosedLine ? segments : segments + 1;
    std::vector<Vec3> vertices;
    for (int index = 0; index < count; ++index) {
        const float step = 1.0F / static_cast<float>(count);
        const Vec3 origin = line->GetPointOnLine(static_cast<float>(index) * step).origin;
        // The very start of a line may have no normal, so it borrows that of the next sample.
        const Vec3 normal = line->GetPointOnLine(static_cast<float>(std::max(index, 1)) * step).direction;
        normals.push_back(normal);
        // Both vertices of a pair start at the same place, moved against the normal by
        // `externalDecal`. `UpdateMesh` then pushes the second one out.
        vertices.insert(vertices.end(), 2, Vec3(Vec2(origin - normal * externalDecal), zOffset));
    }
    Mesh& mesh = NewBand(count);
    mesh.vertices = std::move(vertices);
    for (int index = 0; index < count; ++index) {
        // The second texture coordinate runs from 0 at the inner edge to 1 at the outer one,
        // however wide the band is there.
        mesh.uv.insert(mesh.uv.end(), {Vec2(0.0F, 0.0F), Vec2(0.0F, 1.0F)});
    }
    // Gives the band its width at once, without waiting for the next update.
    UpdateMesh();
}

void WavesFx2::OnUpdate()
{
    time += Time::Delta() * timeScale;
    if (meshRenderer) {
        Initialize_Conditional();
        UpdateMesh();
    }
}

void WavesFx2::UpdateMesh()
{
    std::vector<Vec3>& vertices = meshRenderer->mesh.vertices;
    // `normals` holds one entry per pair of vertices. The second condition stops the loop early if
    // the mesh has fewer vertices than that.
    for (std::size_t index = 0; index < normals.size() && 2 * index + 1 < vertices.size(); ++index) {
        // Neighbouring samples read nearby places in the noise, which keeps the edge smooth: with
        // 20 samples, number 5 reads at 2.5. Time is the other axis, so the shape changes
        // gradually.
        const float along = NoiseSpan * static_cast<float>(index) / static_cast<float>(normals.size());
        const float reach = rayLenght * PerlinNoise(time, along) + minimalThickness;
        // Measured from the inner vertex, which stays put, so the movement does not add up from
        // frame to frame.
        vertices[2 * index + 1] = vertices[2 * index] + normals[index] * reach;
    }
}

}  // namespace VEXO::Castellune
