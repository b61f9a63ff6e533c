// The older framework's components that place their object by the view or by what it shows.
#pragma once

#include <string>
#include <string_view>

#include "engine/graphics/Camera.h"

/// Pins its object to a point of a camera's viewport.
class GUIAnchor final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<GUIAnchor>& type);

    /// `m_Cam`, or else the camera on the object named `m_CamName`, or without a name the main one. May be null.
    engine::Camera* GetCam();
    void RefreshPos();
    void Compute() { RefreshPos(); }
    /// Works `m_ViewportPosition` out from where the object is.
    void ComputePos();

    engine::Vec3 m_ViewportPosition;
    engine::Handle<engine::Camera> m_Cam;
    std::string m_CamName;
    bool m_OnlyOnAwake = false;
    /// Stands in for the camera's position.
    engine::Handle<engine::SceneObject> m_Anchor;
    /// The position is rounded along the axes that are not zero here.
    engine::Vec3 m_Round;
    engine::Vec3 m_DecalPos;

private:
    void OnCreated() override;
    void OnLateUpdate() override { RefreshPos(); }
};

/// Moves its object so that an edge or the middle of what it shows lies on the parent's origin.
class RendererAnchor final : public engine::Component {
public:
    enum class AnchorTypeW { LEFT, MIDDLE, RIGHT };
    enum class AnchorTypeH { UP, MIDDLE, DOWN };

    static void Describe(engine::TypeBuilder<RendererAnchor>& type);

    /// Leaves the object where it is when the result is not finite.
    void Compute();
    engine::Vec3 CalculPos() const;
    engine::Vec3 GetPos() const;

    AnchorTypeW m_AnchorW = AnchorTypeW::MIDDLE;
    AnchorTypeH m_AnchorH = AnchorTypeH::MIDDLE;
    bool m_Auto = false;
    bool m_AtRunTime = false;
    engine::Vec3 m_Decal;
    float m_DecalFactor = 1.0F;
    bool m_ConsiderChilds = true;
    bool m_IsLocale = false;

private:
    void OnStart() override;
    void OnLateUpdate() override;
};

constexpr std::string_view EnumNames(RendererAnchor::AnchorTypeW)
{
    return "LEFT MIDDLE RIGHT";
}
constexpr std::string_view EnumNames(RendererAnchor::AnchorTypeH)
{
    return "UP MIDDLE DOWN";
}
