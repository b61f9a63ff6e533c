/*
 * Turns a fade, a particle emission and a sound into actions that end by themselves. The fade is a
 * series built in its constructor, whose first child writes the material's alpha. The other two
 * stamp a time in StartAction and compare clocks in Update_LL. The engine objects behind their
 * handles may go away in the meantime, and a step that finds its object lost ends the action.
 */
#include "legacy/actions/EffectActions.h"

#include "engine/audio/AudioSource.h"
#include "engine/graphics/Screen.h"
#include "engine/objects/Transform.h"
#include "engine/renderers/ParticleSystem.h"
#include "engine/runtime/Time.h"
#include "legacy/actions/ActionInterpolate.h"
#include "shell/audio/SoundMgr.h"

using namespace engine;

namespace {

constexpr Vec2 ReferenceScreen{1024.0F, 768.0F};
/// The height of the world that the reference screen shows.
constexpr float ReferenceViewHeight = 11.4F;

}  // namespace

ActFadeSprite::ActFadeSprite(Handle<Renderer> renderer, float duration, bool thenDestroy,
                             InterpolateFct::Equations equation)
    : m_SpriteRnd(renderer)
{
    // Leaves the series empty; Update_LL then ends it at once.
    if (!renderer) {
        return;
    }
    // The starting alpha is read at construction, so a change made between then and the first step
    // is overwritten.
    auto fade = std::make_shared<ActionInterpolate>(equation, renderer->material.color.a, 0.0F, duration);
    // The handler captures a raw pointer, because a shared one would have the action own itself
    // and never be freed.
    fade->m_UpdateValue.Add(renderer, [renderer, fade = fade.get()] { renderer->material.color.a = fade->GetValue(); });
    AddAction(fade);
    if (thenDestroy) {
        AddAction([renderer] { Destroy(renderer ? &renderer->object() : nullptr); });
    }
}

bool ActFadeSprite::Update_LL()
{
    // The handle is tested first, so that a step does not write an alpha through a lost renderer.
    return m_SpriteRnd && ActionSerie::Update_LL();
}

// `center` is in pixels of the reference screen, with y down, and becomes a position around the
// middle with y up. At an aspect of 1.5, (512, 384) gives (0, 0) and (1024, 0) gives (8.55, 5.7).
ActionParticle::ActionParticle(Handle<SceneObject> emitter, float howLong, Vec2 center)
    : m_Emitter(std::move(emitter)),
      m_HowLong(howLong),
      m_Center((center / ReferenceScreen - 0.5F) * Vec2(Screen::Aspect(), -1.0F) * ReferenceViewHeight, 0.0F)
{
}

void ActionParticle::StartAction()
{
    m_StartTime = Time::Now();
    if (ParticleSystem* particles = Particles()) {
        particles->transform().SetLocalPosition(m_Center);
        // Switched on again for a rerun, since EndAction leaves it off.
        particles->emissionEnabled = true;
        particles->Play();
    }
}

bool ActionParticle::Update_LL()
{
    if (m_Emitter && Time::Now() <= m_StartTime + m_HowLong) {
        return true;
    }
    EndAction();
    return false;
}

void ActionParticle::EndAction()
{
    if (ParticleSystem* particles = Particles()) {
        particles->emissionEnabled = false;
    }
}

ParticleSystem* ActionParticle::Particles() const
{
    return m_Emitter ? m_Emitter->GetComponent<ParticleSystem>() : nullptr;
}

std::shared_ptr<ActionPlaySound> ActionPlaySound::CreatePlaySoundDefault(std::string soundName)
{
    return std::make_shared<ActionPlaySound>(std::move(soundName), 1.0F, 0.0F);
}

ActionPlaySound::ActionPlaySound(std::string soundName, float volume, float delay)
    : m_WaitLength(delay), m_SoundName(std::move(soundName)), m_Volume(volume)
{
}

bool ActionPlaySound::IsFinished() const
{
    // Before the delay is over there is no source yet, which the test below would take for the
    // end.
    if (!m_Started) {
        return false;
    }
    return !m_SoundSource || !m_SoundSource->Clip() ||
           m_SoundSource->Clip()->Length() <= Time::Now() - m_StartTimeStamp;
}

void ActionPlaySound::Stop()
{
    if (m_SoundSource) {
        Destroy(&m_SoundSource->object());
    }
}

void ActionPlaySound::StartAction()
{
    m_Started = false;
    m_StartTime = Time::Fixed();
    m_DoAction = true;
}

bool ActionPlaySound::Update_LL()
{
    if (!m_DoAction || IsFinished()) {
        EndAction();
        return false;
    }
    // Strictly later, so even a delay of 0 waits for the fixed-step clock to move on.
    if (!m_Started && !m_SoundSource && Time::Fixed() > m_StartTime + m_WaitLength) {
        m_SoundSource = SoundMgr::PlaySoundOnCam(m_SoundName, m_Volume, false);
        // The delay runs on the fixed-step clock, but the clip's length is measured from here on
        // the frame clock.
        m_StartTimeStamp = Time::Now();
        // Set even when no source came back, so that the next step ends the action instead of
        // trying again.
        m_Started = true;
    }
    return true;
}

void ActionPlaySound::Abort()
{
    m_DoAction = false;  // Or the step that follows an abort could start a sound that nothing stops.
    ActionBase::Abort();
}
