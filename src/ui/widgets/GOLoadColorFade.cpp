/*
 * Fades a coloured cover in and out around a scene load. StartFadeIn prepares the cover and queues
 * the fade; FadeIn and FadeOut each queue a series on `m_ActMgr`, which advances only through
 * OnUpdate. The series also set and clear the shared loading flag and raise the events a loader
 * can wait for.
 */
#include "ui/widgets/GOLoadColorFade.h"

#include "engine/objects/Transform.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/runtime/Runtime.h"
#include "engine/scenes/Scenes.h"
#include "legacy/actions/ActionInterpolate.h"
#include "legacy/actions/ActionSerie.h"
#include "legacy/scenes/SceneLoaderState.h"

using namespace engine;

namespace {

constexpr float FadeSeconds = 1.5F;

}  // namespace

void GOLoadBase::Describe(TypeBuilder<GOLoadBase>& type)
{
    type.Base<Component>();
}

void GOLoadColorFade::Describe(TypeBuilder<GOLoadColorFade>& type)
{
    type.Base<GOLoadBase>()
        .Field("m_Render", &GOLoadColorFade::m_Render)
        .Field("m_Color", &GOLoadColorFade::m_Color)
        .Field("m_FillScreen", &GOLoadColorFade::m_FillScreen);
}

void GOLoadColorFade::OnCreated()
{
    GetScenes().Persistent().Adopt(object());
    // A loaded scene may bring another main camera, so the cover is placed again at once and not
    // only at the next update.
    GetScenes().sceneLoaded.Add(this, [this](Scene&, LoadSceneMode) { AdaptToScreen(); });
    m_ActMgr.Start();
}

void GOLoadColorFade::OnUpdate()
{
    m_ActMgr.Update();
    AdaptToScreen();
}

void GOLoadColorFade::AdaptToScreen()
{
    const Camera* camera = Camera::Main();
    // One unit along z from the camera, or at (0, 0, 1) when there is no main camera.
    transform().SetPosition((camera != nullptr ? camera->transform().Position() : Vec3()) + Vec3(0.0F, 0.0F, 1.0F));
    m_FillScreen->FillScreen_LL();
}

void GOLoadColorFade::Tint(float alpha)
{
    m_Color.a = alpha;
    m_Render->material.color = m_Color;
}

void GOLoadColorFade::StartFadeIn()
{
    m_Render->SetEnabled(true);
    // Clears the alpha an earlier fade left behind before the first step of the new one runs.
    Tint(0.0F);
    AdaptToScreen();
    FadeIn();
}

void GOLoadColorFade::FadeIn()
{
    const auto series = std::make_shared<ActionSerie>();
    series->AddAction([] { GetService<SceneLoaderState>().m_IsLoading = true; });
    series->AddAction(Fade(true));
    series->AddAction([this] { m_ActFadeIn.Raise(); });
    m_ActMgr.Add(series);
}

void GOLoadColorFade::FadeOut()
{
    const auto series = std::make_shared<ActionSerie>();
    series->AddAction(Fade(false));
    series->AddAction([this] {
        // Loading counts as over only after the cover has faded, and before listeners of
        // `m_ActFadeOut` run.
        GetService<SceneLoaderState>().m_IsLoading = false;
        m_ActFadeOut.Raise();
    });
    m_ActMgr.Add(series);
}

ActionPtr GOLoadColorFade::Fade(bool in)
{
    // Fading in runs from 0 to 1, fading out from 1 to 0.
    const float from = in ? 0.0F : 1.0F;
    auto fade = std::make_shared<ActionInterpolate>(InterpolateFct::Equations::Linear, from, 1.0F - from, FadeSeconds);
    // The callback captures a plain pointer: the action owns this event, and a shared pointer in
    // it would keep the action alive for ever.
    fade->m_UpdateValue.Add(this, [this, fade = fade.get()] { Tint(fade->GetValue()); });
    return fade;
}
