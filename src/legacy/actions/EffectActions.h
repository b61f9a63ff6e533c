// Actions that fade a sprite, emit particles and play a sound. Each ends when its object is gone.
#pragma once

#include <string>

#include "engine/objects/SceneObject.h"
#include "legacy/actions/ActionSerie.h"
#include "legacy/tweens/InterpolateFct.h"

namespace engine {
class AudioSource;
class ParticleSystem;
class Renderer;
}  // namespace engine

/// Fades a renderer's material out, from the alpha that it has when the action is made.
class ActFadeSprite : public ActionSerie {
public:
    ActFadeSprite(engine::Handle<engine::Renderer> renderer, float duration, bool thenDestroy,
                  InterpolateFct::Equations equation);

    bool Update_LL() override;

private:
    engine::Handle<engine::Renderer> m_SpriteRnd;
};

/// Places an object's particle system and lets it emit for a while.
class ActionParticle : public ActionBase {
public:
    /// `center` is on a screen of 1024 by 768, from its upper left.
    ActionParticle(engine::Handle<engine::SceneObject> emitter, float howLong, engine::Vec2 center);

    void StartAction() override;
    bool Update_LL() override;
    void EndAction() override;

private:
    engine::ParticleSystem* Particles() const;

    engine::Handle<engine::SceneObject> m_Emitter;
    float m_HowLong;
    float m_StartTime = 0.0F;
    engine::Vec3 m_Center;
};

/// Plays a sound by name, after a delay on the fixed-step clock, and lasts as long as it does.
class ActionPlaySound : public ActionBase {
public:
    static std::shared_ptr<ActionPlaySound> CreatePlaySoundDefault(std::string soundName);

    ActionPlaySound(std::string soundName, float volume, float delay);

    bool IsFinished() const;
    void Stop();

    void StartAction() override;
    bool Update_LL() override;
    void EndAction() override { Stop(); }
    void Abort() override;

private:
    float m_StartTime = 0.0F;
    float m_StartTimeStamp = 0.0F;
    float m_WaitLength;
    std::string m_SoundName;
    float m_Volume;
    bool m_DoAction = false;
    engine::Handle<engine::AudioSource> m_SoundSource;
    bool m_Started = false;
};
