/*
 * Reports which parts of the view are taken up by graphics that accept presses. The overlay signs
 * on with the camera system while it is enabled, and `Covers` measures anew on each call, relative
 * to the main camera's position and size. It also answers for a screen that is still hidden.
 */
#include "presentation/cameras/CameraOverlay.h"

#include "engine/graphics/Camera.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "presentation/cameras/CameraSystem.h"

namespace VEXO::Castellune {

void CameraOverlay::Describe(TypeBuilder<CameraOverlay>& type)
{
    type.Base<Component>().InjectOptional(&CameraOverlay::cameraSystem);
}

void CameraOverlay::OnEnabled()
{
    // The injection is optional, so there may be no system to sign on with.
    if (cameraSystem) {
        cameraSystem->AddOverlay(*this);
    }
}

void CameraOverlay::OnDisabled()
{
    if (cameraSystem) {
        cameraSystem->RemoveOverlay(*this);
    }
}

std::vector<Rect> CameraOverlay::Covers()
{
    std::vector<Rect> covers;
    const Camera* camera = Camera::Main();
    if (camera == nullptr) {
        return covers;
    }
    // A hidden canvas was last laid over the view as it was then.
    if (auto* canvas = GetComponent<Canvas>(); canvas != nullptr && !object().IsActiveInHierarchy()) {
        canvas->FitToCamera();
    }
    const Vec2 middle(camera->transform().Position());
    const float size = camera->OrthographicSize();
    // Inactive ones are included because everything below a hidden screen is inactive in the
    // hierarchy; `ShownWith` then sorts out those that are switched off themselves.
    for (const Graphic* graphic : GetComponentsInChildren<Graphic>(Search::IncludeInactive)) {
        if (graphic->raycastTarget && graphic->IsEnabled() && ShownWith(graphic->object())) {
            const Rect world = graphic->rectTransform().WorldRect();
            // With the view's middle at x = 10 and a size of 5, an edge at x = 15 becomes 1.
            covers.push_back(Rect::FromMinMax((world.Min() - middle) / size, (world.Max() - middle) / size));
        }
    }
    return covers;
}

bool CameraOverlay::ShownWith(const SceneObject& below) const
{
    // Stops before this object, whose own active flag must not count. `below` has to be this
    // object or lie beneath it, or the walk would run past the topmost parent.
    for (const SceneObject* step = &below; step != &object(); step = step->Parent()) {
        if (!step->IsActiveSelf()) {
            return false;
        }
    }
    return true;
}

}  // namespace VEXO::Castellune
