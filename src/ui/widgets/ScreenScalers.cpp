/*
 * Fits objects to the view, to their texture or to a wide screen by changing their scale or
 * rectangle. FillScreen takes the view's size from a camera and either stretches over it or keeps
 * the texture's proportions. ScaleTexture derives the scale from the texture's pixels, and can
 * work its factor out backwards from the present scale. StretchImageOnWideScreens acts once, when
 * it is created.
 */
#include "ui/widgets/ScreenScalers.h"

#include "engine/graphics/Screen.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/ui/Fitters.h"
#include "engine/ui/UIImage.h"

using namespace engine;

namespace {

constexpr float TexturePixelsPerUnit = 100.0F;
constexpr float WideAspect = 1.7777778F;

}  // namespace

void FillScreen::Describe(TypeBuilder<FillScreen>& type)
{
    type.Base<Component>()
        .Field("m_Cam", &FillScreen::m_Cam)
        .Field("m_UseMainCam", &FillScreen::m_UseMainCam)
        .Field("m_FillAtRuntime", &FillScreen::m_FillAtRuntime)
        .Field("m_KeepRatio", &FillScreen::m_KeepRatio)
        .Field("m_Factor", &FillScreen::m_Factor)
        .Method("Fill", &FillScreen::Fill);
}

void FillScreen::OnLateUpdate()
{
    if (m_FillAtRuntime) {
        Fill();
    }
}

void FillScreen::Fill()
{
    if (m_KeepRatio) {
        FillScreenKeepRatio_LL();
    } else {
        FillScreen_LL();
    }
}

Vec2 FillScreen::ViewSize()
{
    // Refreshed on each call, so a change of main camera is followed. Without this flag `m_Cam`
    // must be set, since it is used unchecked below.
    if (m_UseMainCam) {
        m_Cam = Camera::Main();
        return Camera::MainView().Size();
    }
    return m_Cam->ViewRect().Size();
}

void FillScreen::SetScale(Vec2 scale) const
{
    transform().SetLocalScale(Vec3(scale, transform().LocalScale().z));
}

void FillScreen::FillScreen_LL()
{
    const SceneObject* parent = object().Parent();
    const Vec2 parentScale = parent != nullptr ? Vec2(parent->transform().WorldScale()) : Vec2(1.0F);
    // A parent flattened to 0 on either axis counts as scale 1, which avoids dividing by zero.
    const bool isFlat = parentScale.x == 0.0F || parentScale.y == 0.0F;
    // Dividing by the parent's scale cancels it: a view of 16 by 9 under a parent of scale 2 gives
    // 8 by 4.5, which is 16 by 9 again in the world.
    SetScale(ViewSize() * m_Factor / (isFlat ? Vec2(1.0F) : parentScale));
}

void FillScreen::FillScreenKeepRatio_LL()
{
    const Vec2 view = ViewSize();
    const Sprite* texture = Handle(GetComponent<Renderer>())->material.mainTexture;
    if (texture == nullptr) {
        return;
    }
    // Capped at 1, so it shrinks the result only when the view is taller than wide. A 200 by 100
    // texture becomes 20 by 10 in a view of 20 by 10, but in one of 5 by 10 the aspect of 0.5 is
    // applied twice and leaves 5 by 2.5.
    const float aspect = std::min(view.x / view.y, 1.0F);
    SetScale(texture->PixelSize() * (view.y / texture->PixelSize().y) * aspect * aspect * m_Factor);
}

void ScaleTexture::Describe(TypeBuilder<ScaleTexture>& type)
{
    type.Base<Component>()
        .Field("m_Scale", &ScaleTexture::m_Scale)
        .Field("m_AtRuntime", &ScaleTexture::m_AtRuntime)
        .Field("m_Auto", &ScaleTexture::m_Auto)
        .Method("Compute", &ScaleTexture::Compute);
}

void ScaleTexture::OnStart()
{
    if (m_Auto) {
        Compute();
    }
}

void ScaleTexture::OnUpdate()
{
    // `m_AtRuntime` has no effect without `m_Auto`.
    if (m_Auto && m_AtRuntime) {
        Compute();
    }
}

const Sprite* ScaleTexture::Texture()
{
    if (!m_Renderer) {
        m_Renderer = GetComponent<Renderer>();
    }
    return m_Renderer->material.mainTexture;
}

void ScaleTexture::Compute()
{
    const Sprite* texture = Texture();
    // A texture of 256 by 128 with `m_Scale` 2 gives a scale of 5.12 by 2.56. Without a texture
    // the scale is 1.
    const Vec2 scale = texture != nullptr ? m_Scale * texture->PixelSize() / TexturePixelsPerUnit : Vec2(1.0F);
    transform().SetLocalScale(Vec3(scale, 1.0F));
}

void ScaleTexture::CalculScale()
{
    if (const Sprite* texture = Texture()) {
        // The reverse of Compute, taken from the width alone: a scale of 5.12 on a 256 pixel wide
        // texture gives 2.
        m_Scale = transform().LocalScale().x / (texture->PixelSize().x / TexturePixelsPerUnit);
    }
}

void StretchImageOnWideScreens::Describe(TypeBuilder<StretchImageOnWideScreens>& type)
{
    type.Base<Component>();
}

void StretchImageOnWideScreens::OnCreated()
{
    // A 2400 by 1080 screen, with an aspect of about 2.22, is stretched, while a 1024 by 768 one,
    // at 1.33, keeps its fitter.
    if (Screen::Aspect() > WideAspect) {
        // The fitter and the image's own aspect rule both have to be off, or either would still
        // hold the picture to its proportions. The zero size delta then leaves the rectangle to
        // its anchors.
        Handle(GetComponent<AspectFitter>())->mode = AspectMode::None;
        Handle(GetComponent<UIImage>())->preserveAspect = false;
        RectTransform::Of(object()).SetSizeDelta({});
    }
}
