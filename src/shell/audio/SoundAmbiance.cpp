/*
 * Starts a looping sound at volume zero, moves its object to the persistent scene and cross-fades
 * with the ambiances that are already running. Both fades are action series held by m_ActMgr,
 * which OnUpdate advances, and both change the volume through VolumeRamp.
 */
#include "shell/audio/SoundAmbiance.h"

#include "engine/reflection/TypeBuilder.h"
#include "engine/scenes/Scenes.h"
#include "legacy/actions/ActionInterpolate.h"
#include "legacy/actions/ActionSerie.h"
#include "shell/audio/SoundMgr.h"

using namespace engine;

namespace {

constexpr float FadeDuration = 2.0F;

}  // namespace

void SoundAmbiance::Describe(TypeBuilder<SoundAmbiance>& type)
{
    type.Base<Component>().Field("m_Sound", &SoundAmbiance::m_Sound).Field("m_Volume", &SoundAmbiance::m_Volume);
}

void SoundAmbiance::OnStart()
{
    // Has to precede any other ambiance's Init, which passes over those without this flag.
    m_Started = true;
    m_ActMgr.Start();
    m_Source = SoundMgr::PlaySoundOnCam(m_Sound, 0.0F, true);
    GetScenes().Persistent().Adopt(object());
    if (m_Source) {
        // The source was made under the main camera, if there was one; moved here, it stays with
        // the ambiance instead of the camera.
        m_Source->object().SetParent(&object());
    }
    Init();
}

void SoundAmbiance::Init()
{
    // One that has yet to start is newer than this one, and will fade it out in turn.
    for (SoundAmbiance* other : GetScenes().FindAll<SoundAmbiance>()) {
        if (other != this && other->m_Started) {
            other->FadeOut();
        }
    }
    FadeIn();
}

void SoundAmbiance::FadeIn()
{
    m_ActMgr.Add(FadeIn_LL());
}

void SoundAmbiance::FadeOut()
{
    // More than one newer ambiance may ask for this, but only the first request adds the ramp and
    // the destruction.
    if (!std::exchange(m_FadingOut, true)) {
        m_ActMgr.Add(FadeOut_LL());
    }
}

ActionPtr SoundAmbiance::FadeIn_LL()
{
    auto series = std::make_shared<ActionSerie>();
    series->AddAction(VolumeRamp(0.0F, m_Volume));
    return series;
}

ActionPtr SoundAmbiance::FadeOut_LL()
{
    auto series = std::make_shared<ActionSerie>();
    // Starts from the volume reached so far: an ambiance at 0.4 on its way to 0.8 goes down from
    // 0.4, without a jump.
    series->AddAction(VolumeRamp(m_Source ? m_Source->Volume() : 0.0F, 0.0F));
    series->AddAction([this] { Destroy(&object()); });
    return series;
}

ActionPtr SoundAmbiance::VolumeRamp(float from, float to)
{
    auto ramp = std::make_shared<ActionInterpolate>(InterpolateFct::Equations::Linear, from, to, FadeDuration);
    // The ramp stores this callback, so the callback holds a raw pointer to it; a shared pointer
    // would form a cycle and keep the ramp alive.
    ramp->m_UpdateValue.Add(this, [this, ramp = ramp.get()] {
        if (m_Source) {
            m_Source->SetVolume(ramp->GetValue());
        }
    });
    return ramp;
}
