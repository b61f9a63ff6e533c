/*
 * Keeps a board effect's particle systems playing while a sphere around its starting point is in
 * view, and rests them otherwise. At start a culling group is built for that one sphere, and both
 * its change events and its first reading lead to SetInView, which drives the body and shadow
 * systems alike. A radius of zero or less skips all of this, the drawn sphere included.
 */
#include "presentation/renderers/BoardParticleSystemRenderer.h"

#include "engine/graphics/Overlay.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/renderers/ParticleSystem.h"

namespace VEXO::Castellune {
namespace {

constexpr Color InViewColor{0.0F, 1.0F, 0.0F};
constexpr Color CulledColor{0.5F, 0.5F, 0.5F};

}  // namespace

void BoardParticleSystemRenderer::Describe(TypeBuilder<BoardParticleSystemRenderer>& type)
{
    type.Base<BoardObjectRenderer>()
        .Field("bodyParticleSystems", &BoardParticleSystemRenderer::bodyParticleSystems)
        .Field("shadowParticleSystems", &BoardParticleSystemRenderer::shadowParticleSystems)
        .Field("cullingRadius", &BoardParticleSystemRenderer::cullingRadius)
        .Field("cullingStop", &BoardParticleSystemRenderer::cullingStop)
        .Field("cullingGizmo", &BoardParticleSystemRenderer::cullingGizmo);
}

void BoardParticleSystemRenderer::OnStart()
{
    BoardObjectRenderer::OnStart();
    if (cullingRadius <= 0.0F) {
        return;
    }
    cullingGroup.emplace(std::vector<BoundingSphere>{{transform().Position(), cullingRadius}});
    cullingGroup->stateChanged.Add(this, [this](int /*index*/, bool visible) { SetInView(visible); });
    // Applies the starting state at once instead of waiting for a change to be reported.
    SetInView(cullingGroup->IsVisible(0));
    if (cullingGizmo) {
        Overlay::Drawing().Add(this, [this](Overlay& overlay) {
            overlay.WireSphere(transform().Position(), cullingRadius,
                               cullingGroup->IsVisible(0) ? InViewColor : CulledColor);
        });
    }
}

void BoardParticleSystemRenderer::SetInView(bool inView)
{
    // Holds the chosen way to rest as a pointer to member, so that the loop below needs a single
    // call for both states.
    const auto rest = cullingStop ? &ParticleSystem::Stop : &ParticleSystem::Pause;
    for (const auto* systems : {&bodyParticleSystems, &shadowParticleSystems}) {
        for (ParticleSystem* system : *systems) {
            if (system != nullptr) {
                std::invoke(inView ? &ParticleSystem::Play : rest, system);
            }
        }
    }
}

}  // namespace VEXO::Castellune
