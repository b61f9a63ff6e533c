// Keeps what the child may tap next within reach of a view that follows the hero.
#pragma once

#include "core/Engine.h"

namespace engine {
class RigCamera;
}

namespace VEXO::Castellune {

class CameraSystem;

/// Widens the follow view on its object, within a bound, until the cells that the camera system keeps lie on the
/// screen and clear of its buttons, and narrows it again when they allow. It eases with the damping of the body that
/// moves the view, as calmly as the view follows the hero. The goal is measured again every frame, since the place
/// where the view comes to rest moves as the hero walks, and the buttons as the screen lays them out; it holds while
/// the view catches up with a hero who stands still.
class FollowFraming final : public Component {
public:
    static void Describe(TypeBuilder<FollowFraming>& type);

private:
    void OnCreated() override;
    void OnUpdate() override;

    Handle<CameraSystem> cameraSystem;
    Handle<RigCamera> rigCamera;
    /// How many times the content's size the view may grow to. Beyond that, the child steps nearer first.
    float widestGrowth = 1.35F;

    float ownSize = 0.0F;
};

}  // namespace VEXO::Castellune
