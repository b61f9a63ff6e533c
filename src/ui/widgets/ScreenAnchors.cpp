/*
 * Places objects by a camera's view or by the bounds of what they render. GUIAnchor turns a
 * viewport point into a world position, optionally moved to an anchor object, rounded and offset,
 * and repeats this in each late update unless it disabled itself after the first. RendererAnchor
 * measures the rendered bounds and writes a local position, at start, in each late update or on a
 * call to Compute, depending on its flags.
 */
#include "ui/widgets/ScreenAnchors.h"

#include "core/objects/GameObjectExtension.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/scenes/Scenes.h"

using namespace engine;

void GUIAnchor::Describe(TypeBuilder<GUIAnchor>& type)
{
    type.Base<Component>()
        .Field("m_ViewportPosition", &GUIAnchor::m_ViewportPosition)
        .Field("m_Cam", &GUIAnchor::m_Cam)
        .Field("m_CamName", &GUIAnchor::m_CamName)
        .Field("m_OnlyOnAwake", &GUIAnchor::m_OnlyOnAwake)
        .Field("m_Anchor", &GUIAnchor::m_Anchor)
        .Field("m_Round", &GUIAnchor::m_Round)
        .Field("m_DecalPos", &GUIAnchor::m_DecalPos)
        .Method("Compute", &GUIAnchor::Compute);
}

void GUIAnchor::OnCreated()
{
    RefreshPos();
    // Disabling the component after the first placement ends its late updates. RefreshPos can
    // still be called directly.
    if (m_OnlyOnAwake) {
        SetEnabled(false);
    }
}

Camera* GUIAnchor::GetCam()
{
    // A camera found below is stored here, so the search runs once, and a later change of
    // `m_CamName` has no effect while `m_Cam` is set.
    if (m_Cam) {
        return m_Cam;
    }
    if (m_CamName.empty()) {
        return m_Cam = Camera::Main();
    }
    for (Camera* camera : GetScenes().FindAll<Camera>()) {
        if (camera->object().name == m_CamName) {
            return m_Cam = camera;
        }
    }
    return nullptr;
}

void GUIAnchor::RefreshPos()
{
    const Camera* camera = GetCam();
    if (camera == nullptr) {
        return;
    }
    Vec3 position = camera->ViewportToWorld(m_ViewportPosition);
    if (m_Anchor) {
        // Keeps the point's distance from the camera but measures it from the anchor: with the
        // camera at x 10, the point at 14 and the anchor at 3, the object goes to 7.
        position = m_Anchor->transform().Position() + (position - camera->transform().Position());
    }
    for (int axis = 0; axis < 3; ++axis) {
        if (m_Round[axis] != 0.0F) {
            position[axis] = static_cast<float>(RoundToInt(position[axis]));
        }
    }
    // Added after the rounding, so a fractional offset survives: 2.6 rounds to 3, and an offset of
    // 0.25 gives 3.25.
    position += m_DecalPos;
    // This runs every frame, so a position that has not really changed is not written again.
    if (!Approximately(position, transform().Position())) {
        transform().SetPosition(position);
    }
}

void GUIAnchor::ComputePos()
{
    if (const Camera* camera = GetCam()) {
        m_ViewportPosition = camera->WorldToViewport(transform().Position());
    }
}

void RendererAnchor::Describe(TypeBuilder<RendererAnchor>& type)
{
    type.Base<Component>()
        .Field("m_AnchorW", &RendererAnchor::m_AnchorW)
        .Field("m_AnchorH", &RendererAnchor::m_AnchorH)
        .Field("m_Auto", &RendererAnchor::m_Auto)
        .Field("m_AtRunTime", &RendererAnchor::m_AtRunTime)
        .Field("m_Decal", &RendererAnchor::m_Decal)
        .Field("m_DecalFactor", &RendererAnchor::m_DecalFactor)
        .Field("m_ConsiderChilds", &RendererAnchor::m_ConsiderChilds)
        .Field("m_IsLocale", &RendererAnchor::m_IsLocale)
        .Method("Compute", &RendererAnchor::Compute);
}

void RendererAnchor::OnStart()
{
    if (m_Auto) {
        Compute();
    }
}

void RendererAnchor::OnLateUpdate()
{
    if (m_AtRunTime) {
        Compute();
    }
}

void RendererAnchor::Compute()
{
    const Vec3 position = CalculPos();
    // A parent scale of 0 makes the division in CalculPos yield infinity or NaN, which must not
    // reach the transform.
    if (!glm::any(glm::isnan(position)) && !glm::any(glm::isinf(position))) {
        transform().SetLocalPosition(position);
    }
}

Vec3 RendererAnchor::GetPos() const
{
    return m_IsLocale ? transform().LocalPosition() : transform().Position();
}

Vec3 RendererAnchor::CalculPos() const
{
    const Bounds bounds = VEXO::GameObjectExtension::BoundsRender(object(), m_ConsiderChilds);
    const Vec3 center = m_IsLocale ? transform().ToLocal(bounds.center) : bounds.center;
    const SceneObject* parent = object().Parent();
    const Vec2 parentScale = parent != nullptr ? Vec2(parent->transform().WorldScale()) : Vec2(1.0F);
    // Anchored by its left or lower edge, the object lies to the right or above.
    const Vec2 side(1 - static_cast<int>(m_AnchorW), static_cast<int>(m_AnchorH) - 1);
    // `side` is 1 for LEFT, 0 for MIDDLE and -1 for RIGHT, and vertically -1 for UP and 1 for
    // DOWN. With the object at x 5, its bounds centred on 6 with extent 2, LEFT and a parent scale
    // of 2, this gives (5 - 6 + 2) / 2 = 0.5. The division turns world units into the parent's
    // units.
    const Vec2 position = (Vec2(GetPos() - center) + side * Vec2(bounds.Extents())) / parentScale;
    // The depth computed so far is dropped, so the local z comes from the offset alone.
    return Vec3(position, 0.0F) + m_Decal * m_DecalFactor;
}
