/*
 * Links a view's two animation signals to an audio trigger, each with its own event. OnCreated
 * checks the links that OnStart and Play then use unchecked.
 */
#include "shell/audio/ViewAudioTrigger.h"

#include "core/objects/IDependencies.h"
#include "engine/reflection/TypeBuilder.h"
#include "shell/audio/AudioTrigger.h"
#include "shell/views/View.h"

namespace VEXO::Castellune {

void ViewAudioTrigger::Describe(TypeBuilder<ViewAudioTrigger>& type)
{
    type.Base<Component>()
        .Field("view", &ViewAudioTrigger::view)
        .Field("audioTrigger", &ViewAudioTrigger::audioTrigger)
        .Field("onVisible", &ViewAudioTrigger::onVisible)
        .Field("onInvisible", &ViewAudioTrigger::onInvisible)
        .Field("ignoreFirst", &ViewAudioTrigger::ignoreFirst);
}

void ViewAudioTrigger::OnCreated()
{
    RequireLink(view, "no view found in ", *this);
    RequireLink(audioTrigger, "no audioTrigger found in ", *this);
}

void ViewAudioTrigger::OnStart()
{
    // A direction without an event is not subscribed, so it does not count as the first change
    // either.
    if (onVisible) {
        view->onAnimateVisible.Add(this, [this] { Play(onVisible); });
    }
    if (onInvisible) {
        view->onAnimateInvisible.Add(this, [this] { Play(onInvisible); });
    }
}

void ViewAudioTrigger::Play(const Audio::AudioEvent* event)
{
    // The exchange clears isFirst on the first call whatever ignoreFirst says. With ignoreFirst
    // set, call one gives !true || !true and is skipped; call two gives !false and plays.
    if (!std::exchange(isFirst, false) || !ignoreFirst) {
        audioTrigger->Trigger(event);
    }
}

}  // namespace VEXO::Castellune
