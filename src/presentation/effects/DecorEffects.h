// Small components that keep the scenery alive.
#pragma once

#include <optional>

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

/// Scrolls the texture of the renderer on its object. After being disabled it goes on from where it stood.
class OffsetMat final : public Component {
public:
    static void Describe(TypeBuilder<OffsetMat>& type);

    /// In widths and heights of the texture a second.
    float scrollSpeedX = 1.0F;
    float scrollSpeedY = 1.0F;

private:
    void OnEnabled() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDisabled() override;

    Handle<Renderer> renderer;
    std::optional<float> disabledAt;
    float timeDisabled = 0.0F;
};

}  // namespace VEXO::Castellune
