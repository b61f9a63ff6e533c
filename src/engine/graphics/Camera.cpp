/*
 * Maintains the stage's list of enabled cameras and converts points between world, viewport and
 * screen. Screen conversions go through the viewport ones, which rest on `ViewRect` and so follow
 * the screen's current aspect and the object's position.
 */
#include "engine/graphics/Camera.h"

#include "engine/graphics/Screen.h"
#include "engine/graphics/Stage.h"
#include "engine/objects/Transform.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/runtime/Runtime.h"

namespace engine {
namespace {

Rect ViewAround(Vec2 center, float halfHeight)
{
    const Vec2 extents(halfHeight * Screen::Aspect(), halfHeight);
    return Rect::FromMinMax(center - extents, center + extents);
}

}  // namespace

void Camera::Describe(TypeBuilder<Camera>& type)
{
    type.Base<Component>()
        .Field("orthographicSize", &Camera::orthographicSize)
        .Field("backgroundColor", &Camera::backgroundColor);
}

Camera* Camera::Main()
{
    const auto& cameras = GetService<Stage>().cameras;
    // Enabling appends, so the back is the latest; once that one is disabled, the camera enabled
    // before it takes over again.
    return cameras.empty() ? nullptr : cameras.back().get();
}

Rect Camera::MainView()
{
    const Camera* camera = Main();
    return camera != nullptr ? camera->ViewRect() : ViewAround({}, DefaultSize);
}

float Camera::Aspect() const
{
    return Screen::Aspect();
}

Rect Camera::ViewRect() const
{
    return ViewAround(transform().Position(), orthographicSize);
}

Vec3 Camera::ScreenToWorld(Vec3 screenPoint) const
{
    return ViewportToWorld(screenPoint / Vec3(Screen::Size(), 1.0F));
}

Vec3 Camera::WorldToScreen(Vec3 worldPoint) const
{
    return WorldToViewport(worldPoint) * Vec3(Screen::Size(), 1.0F);
}

Vec3 Camera::ViewportToWorld(Vec3 viewportPoint) const
{
    // In a view of 20 by 10 units, viewport (1, 0.5) lies (10, 0) from the camera. The z is added
    // as a plain distance, not scaled by the view.
    return transform().Position() + Vec3((Vec2(viewportPoint) - 0.5F) * ViewRect().Size(), viewportPoint.z);
}

Vec3 Camera::WorldToViewport(Vec3 worldPoint) const
{
    const Vec3 offset = worldPoint - transform().Position();
    return {Vec2(offset) / ViewRect().Size() + 0.5F, offset.z};
}

void Camera::OnEnabled()
{
    GetService<Stage>().cameras.emplace_back(this);
}

void Camera::OnDisabled()
{
    std::erase(GetService<Stage>().cameras, Handle(this));
}

}  // namespace engine
