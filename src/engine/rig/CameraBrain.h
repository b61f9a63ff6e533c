#pragma once

#include "engine/rig/RigCamera.h"

namespace engine {

/// How the view passes from one rig camera to another. One of no duration is a cut.
struct CameraBlend {
    static void Describe(TypeBuilder<CameraBlend>& type);

    float duration = 0.0F;
};

/// Makes the `Camera` on its object show the enabled rig camera of the highest priority; among equals, the one that was
/// enabled last. It works after the animations and before the late updates.
class CameraBrain final : public Component {
public:
    static void Describe(TypeBuilder<CameraBrain>& type);

    /// The one that is shown, or being blended to. Null when none is enabled.
    RigCamera* ActiveCamera() const { return active; }
    bool IsBlending() const { return elapsed < blend.duration; }

    /// Read when the active camera changes. Coming from none, or from one that has been destroyed, is always a cut.
    CameraBlend defaultBlend{1.0F};

private:
    void OnEnabled() override;
    void OnDisabled() override;

    void Advance();

    Handle<RigCamera> active;
    CameraBlend blend;
    float elapsed = 0.0F;
    /// The view as it was when the blend began.
    Vec2 fromCentre;
    float fromSize = 0.0F;
};

}  // namespace engine
