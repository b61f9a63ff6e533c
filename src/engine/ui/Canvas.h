// The root of a tree of widgets. docs/interface.md shows how screens are written.
#pragma once

#include "engine/graphics/Renderer.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class Camera;

/// Draws what is below it in tree order, sprites and particles included, at its own place in the sorting order. A
/// canvas inside another takes its part of the tree out of that order and out of the masks around it.
///
/// An outermost canvas covers the camera's view at z = 0, with as many units as show all of `ReferenceSize`.
class Canvas final : public Renderer {
public:
    static constexpr Vec2 ReferenceSize{1280.0F, 720.0F};

    static void Describe(TypeBuilder<Canvas>& type);

    Canvas();

    Rect LocalBounds() const override;
    void Draw(DrawList& list) const override;
    bool ArrangesDescendants() const override { return true; }

    /// Runs by itself once a frame, after the camera has moved.
    void FitToCamera();

    /// Null stands for the main camera.
    Handle<Camera> worldCamera;
    /// When false the canvas stays where it is put, with the size and scale that it is given.
    bool followCamera = true;

private:
    void OnAllLoaded() override { FitToCamera(); }
    void OnEnabled() override;
    void OnDisabled() override;
};

}  // namespace engine
