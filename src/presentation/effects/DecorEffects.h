// Small components that keep the scenery alive.
#pragma once

#include "core/Engine.h"

namespace engine {
class Renderer;
}

namespace VEXO::Castellune {

/// Pulses an object's scale while it is enabled, and leaves it wherever it was.
class BlinkSprite final : public Component {
public:
    static void Describe(TypeBuilder<BlinkSprite>& type);

    Handle<SceneObject> toBlink;

private:
    void OnEnabled() override;
    void OnDisabled() override { StopAllRoutines(); }
};

/// Sets the animator's float "CycleOffset" at random, so that copies of one thing do not move in step.
class OffsetCycleOnStart final : public Component {
public:
    static void Describe(TypeBuilder<OffsetCycleOnStart>& type);

private:
    void OnStart() override;
};

/// Scrolls the texture of the renderer on its object. The offset follows the game time since start, so after a pause it
/// is at once where the clock puts it, in step with the water that was never paused.
class OffsetMat final : public Component {
public:
    static void Describe(TypeBuilder<OffsetMat>& type);

    /// In widths and heights of the texture a second.
    float scrollSpeedX = 1.0F;
    float scrollSpeedY = 1.0F;

private:
    void OnStart() override;
    void OnUpdate() override;

    Handle<Renderer> renderer;
};

}  // namespace VEXO::Castellune
