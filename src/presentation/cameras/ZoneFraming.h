// Fits the still view of a camera zone to the screen that it is shown on.
#pragma once

#include "core/Engine.h"

namespace engine {
class Collider2D;
}

namespace VEXO::Castellune {

class CameraSystem;

/// Whenever the virtual camera on its object is activated to rest on the zone, its view grows from the content's size
/// until every cell of the board within the zone lies on the screen, clear of the buttons over the world.
class ZoneFraming final : public Component {
public:
    static void Describe(TypeBuilder<ZoneFraming>& type);

    void Frame();

private:
    void OnCreated() override;

    Handle<CameraSystem> cameraSystem;
    Handle<Collider2D> zone;
    /// The content's size, below which the view never goes.
    float ownSize = 0.0F;
};

}  // namespace VEXO::Castellune
