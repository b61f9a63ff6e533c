/*
 * Scales an object in step with the main camera's orthographic size, shrinks it if asked until it
 * fits the view, and hands the main camera to a canvas. `Init` records a reference scale and
 * camera size; each late update derives the local scale from them. Fitting changes only the
 * reference scale, so its effect shows through `UpdateScale`.
 */
#include "presentation/cameras/CameraBinding.h"

#include "core/bounds/BoundsExtension.h"
#include "core/objects/GameObjectExtension.h"
#include "engine/graphics/Camera.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/ui/Canvas.h"

namespace VEXO::Castellune {

Bounds CameraExtensions::OrthographicBounds(const Camera& camera)
{
    return {camera.transform().Position(), Vec3(camera.ViewRect().Size(), 0.0F)};
}

void CamOrthoSync::Describe(TypeBuilder<CamOrthoSync>& type)
{
    type.Base<Component>()
        .Field("m_ForcedOri", &CamOrthoSync::m_ForcedOri)
        .Field("m_ForceScaleOri", &CamOrthoSync::m_ForceScaleOri)
        .Field("m_Scale", &CamOrthoSync::m_Scale)
        .Field("m_X", &CamOrthoSync::m_X)
        .Field("m_Y", &CamOrthoSync::m_Y)
        .Field("m_Z", &CamOrthoSync::m_Z)
        .Field("m_AdapToScreen", &CamOrthoSync::m_AdapToScreen)
        .Field("m_RecursBounds", &CamOrthoSync::m_RecursBounds)
        .Field("m_Colliderbounds", &CamOrthoSync::m_Colliderbounds)
        .Field("m_GOTOBounds", &CamOrthoSync::m_GOTOBounds);
}

// Calling this again takes the current local scale as the new reference, unless `m_ForceScaleOri`
// is set. The main camera is asked only when `m_ForcedOri` is zero.
void CamOrthoSync::Init()
{
    if (!m_GOTOBounds) {
        m_GOTOBounds = &object();
    }
    m_ScaleOri = m_ForceScaleOri != Vec3(0.0F) ? m_ForceScaleOri : transform().LocalScale();
    m_OrthoSizeOri = m_ForcedOri != 0.0F ? m_ForcedOri : Handle(Camera::Main())->OrthographicSize();
}

void CamOrthoSync::Reset()
{
    // The forced scale is cleared too, so the next `Init` reads the local scale. Until then the
    // zero camera size makes `UpdateScale` return early.
    m_ScaleOri = m_ForceScaleOri = Vec3(0.0F);
    m_OrthoSizeOri = 0.0F;
}

void CamOrthoSync::OnLateUpdate()
{
    // Scaling comes first, so that fitting measures the object at this frame's scale. A shrink
    // found below is applied in the next frame.
    if (m_Scale) {
        UpdateScale();
    }
    if (m_AdapToScreen) {
        AdaptToScreen();
    }
}

void CamOrthoSync::UpdateScale()
{
    const Camera* camera = Camera::Main();
    if (camera == nullptr || m_OrthoSizeOri == 0.0F) {
        return;
    }
    // With a reference size of 5 and a camera now at 10 the ratio is 2, which doubles the scale on
    // the chosen axes; the others keep the reference scale.
    const float ratio = camera->OrthographicSize() / m_OrthoSizeOri;
    const Vec3 scale = m_ScaleOri * Vec3(m_X ? ratio : 1.0F, m_Y ? ratio : 1.0F, m_Z ? ratio : 1.0F);
    if (scale != transform().LocalScale()) {
        transform().SetLocalScale(scale);
    }
}

void CamOrthoSync::AdaptToScreen()
{
    const Camera* camera = Camera::Main();
    if (camera == nullptr || !m_GOTOBounds) {
        return;
    }
    const Bounds view = CameraExtensions::OrthographicBounds(*camera);
    const Bounds measured = m_Colliderbounds ? GameObjectExtension::BoundsCollider(*m_GOTOBounds, m_RecursBounds)
                                             : GameObjectExtension::BoundsRender(*m_GOTOBounds, m_RecursBounds);
    // No shrinking brings in an object whose centre is out of view; trying would leave it at nothing for good.
    const Vec3 tested(m_X, m_Y, m_Z);
    // The flags become 1 or 0, so an axis that is switched off is tested at the view's own centre.
    // With `m_Z` off, an object at another depth can still count as inside the flat view.
    if (!view.Contains(view.center + (measured.center - view.center) * tested)) {
        return;
    }
    float factor = 1.0F;
    // A factor of 0 would wipe out the reference scale, and no later multiplication could bring it
    // back.
    if (!BoundsExtension::BoundsContainsBounds(view, measured, factor, m_X, m_Y, m_Z) && factor > 0.0F) {
        m_ScaleOri *= factor;
    }
}

void BindToMainCamera::Describe(TypeBuilder<BindToMainCamera>& type)
{
    type.Base<Component>();
}

void BindToMainCamera::OnStart()
{
    // Taken once at the start; a later change of main camera isn't followed here.
    Handle(GetComponent<Canvas>())->worldCamera = Camera::Main();
}

}  // namespace VEXO::Castellune
