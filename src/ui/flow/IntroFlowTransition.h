#pragma once

#include "core/Engine.h"

namespace engine {
class CanvasGroup;
class ParticleSystem;
}  // namespace engine

namespace VEXO::Castellune {

/// Loads the scene of the `SceneLoader` beside it, fades away above it, and unloads its own scene.
class IntroFlowTransition final : public Component {
public:
    static void Describe(TypeBuilder<IntroFlowTransition>& type);

    void Launch() { Start(Transition()); }

private:
    Routine Transition();

    float transitionTime = 1.0F;
    /// The scene stays until the last of these sparks has gone out.
    Handle<ParticleSystem> luxio;
    Handle<CanvasGroup> canvasGroup;
    bool loaded = false;
};

}  // namespace VEXO::Castellune
