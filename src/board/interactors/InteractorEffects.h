// Particles and sounds that answer an interactor's events. Of two that listen to one event, only the later acts.
#pragma once

#include "board/Fwd.h"
#include "core/objects/IDependencies.h"

namespace engine {
class ParticleSystem;
}

namespace VEXO::Audio {
class AudioEvent;
}

namespace VEXO::Castellune {

class AudioTrigger;

/// Makes a burst when a piece enters the interactor's cell. The template sees to its own end.
class BoardPieceParticle final : public Component, public IDependencies {
public:
    static void Describe(TypeBuilder<BoardPieceParticle>& type);

    void CheckDependencies() override;
    void RefreshDependencies() override {}

private:
    void OnCreated() override;
    Routine OnEaten(Handle<BoardPieceInteractor> source);

    Handle<BoardPieceInteractor> interactor;
    Handle<ParticleSystem> onEatenParticleTemplate;
    Vec3 offset;
};

class BoardPieceAudioTrigger final : public Component, public IDependencies {
public:
    static void Describe(TypeBuilder<BoardPieceAudioTrigger>& type);

    void CheckDependencies() override;
    void RefreshDependencies() override;

private:
    void OnLoaded() override;
    void OnStart() override;
    Routine Sound(Asset<Audio::AudioEvent> sound);

    Handle<AudioTrigger> audioTrigger;
    Handle<BoardPieceInteractor> interactor;
    Asset<Audio::AudioEvent> onEatenAudio;
    Asset<Audio::AudioEvent> onEnterAudio;
    Asset<Audio::AudioEvent> onExitAudio;
};

}  // namespace VEXO::Castellune
