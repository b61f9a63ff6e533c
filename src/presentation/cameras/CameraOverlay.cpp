#include "presentation/cameras/CameraOverlay.h"

#include "engine/graphics/Camera.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/ui/Graphic.h"
#include "presentation/cameras/CameraSystem.h"

namespace VEXO::Castellune {

void CameraOverlay::Describe(TypeBuilder<CameraOverlay>& type)
{
    type.Base<Component>().InjectOptional(&CameraOverlay::cameraSystem);
}

void CameraOverlay::OnEnabled()
{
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

std::vector<Rect> CameraOverlay::Covers() const
{
    std::vector<Rect> covers;
    const Camera* camera = Camera::Main();
    if (camera == nullptr) {
        return covers;
    }
    const Vec2 middle(camera->transform().Position());
    const float size = camera->OrthographicSize();
    for (const Graphic* graphic : GetComponentsInChildren<Graphic>()) {
        if (graphic->raycastTarget && graphic->IsEnabled()) {
            const Rect world = graphic->rectTransform().WorldRect();
            covers.push_back(Rect::FromMinMax((world.Min() - middle) / size, (world.Max() - middle) / size));
        }
    }
    return covers;
}

}  // namespace VEXO::Castellune
