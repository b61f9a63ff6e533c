#pragma once

#include "board/Fwd.h"

namespace engine {
class SpriteRenderer;
}

namespace VEXO::Castellune {

class CameraSystem;

/// Fits the virtual camera on its object to the board above it whenever that camera is activated, so that every cell
/// can be tapped on a screen of any shape, clear of the buttons over the world. That also undoes the close-up at the
/// end of a hunt.
class BattleFraming final : public Component {
public:
    static void Describe(TypeBuilder<BattleFraming>& type);

    void Frame();

private:
    void OnCreated() override;

    Bounds CellBounds() const;

    Handle<CameraSystem> cameraSystem;

    /// Optional: a nine-slice that is laid around the cells.
    Handle<SpriteRenderer> border;
    /// In cells, on each side: room for the figures and their bubbles, and beside the board for the buttons of most
    /// screens. Where buttons reach further, the view is zoomed out further.
    Vec2 margin{2.3F, 1.1F};
    /// Keeps a small board from filling the screen with giants.
    float smallestSize = 3.6F;
};

}  // namespace VEXO::Castellune
