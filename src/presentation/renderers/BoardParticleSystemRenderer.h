// A particle effect on a board, which rests while it is out of view.
#pragma once

#include "engine/graphics/CullingGroup.h"
#include "presentation/renderers/BoardObjectRenderer.h"

namespace engine {
class ParticleSystem;
}

namespace VEXO::Castellune {

class BoardParticleSystemRenderer final : public BoardObjectRenderer {
public:
    static void Describe(TypeBuilder<BoardParticleSystemRenderer>& type);

private:
    void OnStart() override;
    void OnDestroyed() override { cullingGroup.reset(); }

    void SetInView(bool inView);

    std::vector<Handle<ParticleSystem>> bodyParticleSystems;
    std::vector<Handle<ParticleSystem>> shadowParticleSystems;
    /// Around where the effect starts; it does not follow. Without one the effect never rests.
    float cullingRadius = 0.0F;
    /// Whether it rests by stopping rather than by pausing.
    bool cullingStop = true;
    /// Draws the sphere, for designers.
    bool cullingGizmo = false;
    std::optional<CullingGroup> cullingGroup;
};

}  // namespace VEXO::Castellune
