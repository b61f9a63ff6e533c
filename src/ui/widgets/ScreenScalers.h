// The older framework's components that size their object by the view, the screen or a texture.
#pragma once

#include "engine/graphics/Camera.h"
#include "engine/graphics/Renderer.h"

/// Scales a unit square so that it covers a camera's view.
class FillScreen final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<FillScreen>& type);

    void Fill();
    void FillScreen_LL();
    /// As high as the view, in the proportions of the renderer's texture. Does nothing without a texture.
    void FillScreenKeepRatio_LL();

    engine::Handle<engine::Camera> m_Cam;
    bool m_UseMainCam = true;
    bool m_FillAtRuntime = false;
    bool m_KeepRatio = false;
    float m_Factor = 1.0F;

private:
    void OnCreated() override { Fill(); }
    void OnLateUpdate() override;

    engine::Vec2 ViewSize();
    void SetScale(engine::Vec2 scale) const;
};

/// Scales a unit square to the size of its texture, at 100 pixels a unit.
class ScaleTexture final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<ScaleTexture>& type);

    void Compute();
    /// Works `m_Scale` out from the scale that the object has.
    void CalculScale();

    float m_Scale = 1.0F;
    bool m_AtRuntime = false;
    bool m_Auto = true;

private:
    void OnStart() override;
    void OnUpdate() override;

    const engine::Sprite* Texture();

    engine::Handle<engine::Renderer> m_Renderer;
};

/// On a screen wider than 16:9, lets its image give up its proportions and fill its anchors.
class StretchImageOnWideScreens final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<StretchImageOnWideScreens>& type);

private:
    void OnCreated() override;
};
