// What ties an object to the main camera.
#pragma once

#include "core/Engine.h"

namespace engine {
class Camera;
}

namespace VEXO::Castellune {

namespace CameraExtensions {

/// What the camera sees, as a flat box at its own depth.
Bounds OrthographicBounds(const Camera& camera);

}  // namespace CameraExtensions

/// Keeps its object at one size on the screen while the main camera zooms, and can shrink it until it fits the view.
class CamOrthoSync final : public Component {
public:
    static void Describe(TypeBuilder<CamOrthoSync>& type);

    /// Takes the reference scale and camera size.
    void Init();
    void UpdateScale();
    /// Shrinks the reference scale when the object does not fit; the next `UpdateScale` applies that.
    void AdaptToScreen();
    void Reset();

private:
    void OnStart() override { Init(); }
    void OnLateUpdate() override;

    /// These two, when not zero, stand in for what `Init` would find.
    float m_ForcedOri = 0.0F;
    Vec3 m_ForceScaleOri;
    bool m_Scale = true;
    bool m_X = true;
    bool m_Y = true;
    bool m_Z = false;
    bool m_AdapToScreen = false;
    bool m_RecursBounds = true;
    bool m_Colliderbounds = true;
    /// What is measured for fitting.
    Handle<SceneObject> m_GOTOBounds;

    Vec3 m_ScaleOri;
    float m_OrthoSizeOri = 0.0F;
};

/// Gives the canvas on its object the main camera.
class BindToMainCamera final : public Component {
public:
    static void Describe(TypeBuilder<BindToMainCamera>& type);

private:
    void OnStart() override;
};

}  // namespace VEXO::Castellune
