/*
 * Two components hang handlers on the events of a BoardPieceInteractor: one places a copy of a
 * particle template, the other triggers sounds. Both check their links before they subscribe,
 * since subscribing goes through the interactor. The handlers are routines, so the interactor
 * waits for the one it runs, and each ends with a wait for the next frame.
 */
#include "board/interactors/InteractorEffects.h"

#include "board/interactors/BoardPieceInteractor.h"
#include "engine/objects/Instantiate.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/renderers/ParticleSystem.h"
#include "engine/scenes/Scene.h"
#include "shell/audio/AudioTrigger.h"

namespace VEXO::Castellune {

void BoardPieceParticle::Describe(TypeBuilder<BoardPieceParticle>& type)
{
    type.Base<Component>()
        .Field("interactor", &BoardPieceParticle::interactor)
        .Field("onEatenParticleTemplate", &BoardPieceParticle::onEatenParticleTemplate)
        .Field("offset", &BoardPieceParticle::offset);
}

void BoardPieceParticle::CheckDependencies()
{
    RequireLink(interactor, "interactor not found in ", *this);
}

void BoardPieceParticle::OnCreated()
{
    CheckDependencies();
    interactor->onEnter.Add(this, &BoardPieceParticle::OnEaten);
}

Routine BoardPieceParticle::OnEaten(Handle<BoardPieceInteractor>)
{
    // The copy goes into the scene's container and not under this object, so the burst does not
    // depend on what happens to the piece afterwards.
    Instantiate(onEatenParticleTemplate, nullptr, &object().GetScene()->GetContainer())
        .transform()
        .SetPosition(transform().Position() + offset);
    // This wait is also what makes the function a coroutine.
    co_await NextFrame{};
}

void BoardPieceAudioTrigger::Describe(TypeBuilder<BoardPieceAudioTrigger>& type)
{
    type.Base<Component>()
        .Field("audioTrigger", &BoardPieceAudioTrigger::audioTrigger)
        .Field("interactor", &BoardPieceAudioTrigger::interactor)
        .Field("onEatenAudio", &BoardPieceAudioTrigger::onEatenAudio)
        .Field("onEnterAudio", &BoardPieceAudioTrigger::onEnterAudio)
        .Field("onExitAudio", &BoardPieceAudioTrigger::onExitAudio);
}

void BoardPieceAudioTrigger::CheckDependencies()
{
    RequireLink(audioTrigger, "no audioTrigger found in ", *this);
    RequireLink(interactor, "no interactor found in ", *this);
}

void BoardPieceAudioTrigger::RefreshDependencies()
{
    // Both links are assigned anew, whatever they held before.
    audioTrigger = GetComponent<AudioTrigger>();
    interactor = GetComponentInChildren<BoardPieceInteractor>();
}

void BoardPieceAudioTrigger::OnLoaded()
{
    FillFromChildren(audioTrigger, *this);
    FillFromChildren(interactor, *this);
}

void BoardPieceAudioTrigger::OnStart()
{
    CheckDependencies();
    const auto listen = [this](BoardPieceInteractor::Reaction& reaction, const Asset<Audio::AudioEvent>& sound) {
        // An event without a sound gets no handler at all. A silent one would still count as the
        // last, and so keep the routine of an earlier handler from running.
        if (sound) {
            // The sound is captured by value, so the handler keeps the one that was set at the
            // start.
            reaction.Add(this, [this, sound](const auto&) { return Sound(sound); });
        }
    };
    listen(interactor->onEaten, onEatenAudio);
    listen(interactor->onEnter, onEnterAudio);
    listen(interactor->onExit, onExitAudio);
}

Routine BoardPieceAudioTrigger::Sound(Asset<Audio::AudioEvent> sound)
{
    audioTrigger->Trigger(sound.get());
    co_await NextFrame{};
}

}  // namespace VEXO::Castellune
