#pragma once

#include "engine/math/Color.h"
#include "engine/math/Shapes.h"
#include "engine/objects/Component.h"

namespace engine {

struct Ray {
    Vec3 origin;
    Vec3 direction{0.0F, 0.0F, 1.0F};
};

/// An upright orthographic view along +z, centred on its object. It sees every depth.
///
/// Viewport points run from (0, 0) at the lower left to (1, 1). Their z, like that of screen points, is the distance
/// in front of the camera.
class Camera final : public Component {
public:
    static constexpr float DefaultSize = 5.0F;

    static void Describe(TypeBuilder<Camera>& type);

    /// The one whose picture is shown: of those enabled, the last to be enabled. Null when there is none.
    static Camera* Main();
    /// The main camera's `ViewRect`, or without one that of a default camera at the origin.
    static Rect MainView();

    /// Half the height of the view, in world units.
    float OrthographicSize() const { return orthographicSize; }
    void SetOrthographicSize(float size) { orthographicSize = size; }
    float Aspect() const;
    /// The part of the world that it sees.
    Rect ViewRect() const;

    Vec3 ScreenToWorld(Vec3 screenPoint) const;
    Vec3 ScreenToWorld(Vec2 screenPoint) const { return ScreenToWorld(Vec3(screenPoint, 0.0F)); }
    Vec3 WorldToScreen(Vec3 worldPoint) const;
    Vec3 ViewportToWorld(Vec3 viewportPoint) const;
    Vec3 WorldToViewport(Vec3 worldPoint) const;
    Ray ScreenPointToRay(Vec2 screenPoint) const { return {ScreenToWorld(screenPoint)}; }

    Color backgroundColor = Color::Black();

private:
    void OnEnabled() override;
    void OnDisabled() override;

    float orthographicSize = DefaultSize;
};

}  // namespace engine
