// A screen whose buttons lie over the world, so that the views can keep what the child must tap clear of them.
#pragma once

#include <vector>

#include "core/Engine.h"

namespace VEXO::Castellune {

class CameraSystem;

/// Everything below it that takes presses counts, while it is enabled. A screen shown where there is no camera system,
/// as in a menu, lies over nothing that matters.
class CameraOverlay final : public Component {
public:
    static void Describe(TypeBuilder<CameraOverlay>& type);

    /// The rectangles that take presses, as the main camera shows them: from the middle of the view, in lens sizes
    /// (half the view's height), y up. A screen stays on the screen while the camera zooms, so they hold at any size.
    /// A hidden one tells where its buttons will lie once it is shown, as a battle needs for the buttons that come
    /// after its view has been framed.
    std::vector<Rect> Covers();

private:
    void OnEnabled() override;
    void OnDisabled() override;

    /// Whether an object below shows whenever this one does.
    bool ShownWith(const SceneObject& below) const;

    Handle<CameraSystem> cameraSystem;
};

}  // namespace VEXO::Castellune
