/*
 * Turns a trigger call into one sound. The call without arguments picks the linked event or,
 * failing that, the configured name, and passes it to the matching overload. Those two overloads
 * first spend any ignored trigger and then choose an output: the linked audio source if there is
 * one, otherwise the audio system, at the object's position or at the camera.
 */
#include "shell/audio/AudioTrigger.h"

#include "core/objects/IDependencies.h"
#include "engine/audio/AudioSource.h"
#include "engine/reflection/TypeBuilder.h"
#include "shell/audio/AudioContext.h"
#include "shell/audio/AudioSystem.h"

namespace VEXO::Castellune {

void AudioTrigger::Describe(TypeBuilder<AudioTrigger>& type)
{
    type.Base<Component>()
        .InjectOptional(&AudioTrigger::audioSystem)
        .InjectOptional(&AudioTrigger::audioContext)
        .Field("audioContext", &AudioTrigger::audioContext)
        .Field("audioSource", &AudioTrigger::audioSource)
        .Field("audioEventName", &AudioTrigger::audioEventName)
        .Field("audioEvent", &AudioTrigger::audioEvent)
        .Field("volume", &AudioTrigger::volume)
        .Field("positionMode", &AudioTrigger::positionMode)
        .Field("ignoreTriggerCount", &AudioTrigger::ignoreTriggerCount)
        .Method("Trigger", static_cast<void (AudioTrigger::*)()>(&AudioTrigger::Trigger))
        .Method("TriggerEvent", static_cast<void (AudioTrigger::*)(const Audio::AudioEvent*)>(&AudioTrigger::Trigger))
        .Method("TriggerName", static_cast<void (AudioTrigger::*)(const std::string&)>(&AudioTrigger::Trigger));
}

void AudioTrigger::OnStart()
{
    RequireLink(audioSystem || audioContext || audioEvent, "no audio system nor audio context found in ", *this);
    // The trigger methods use audioSystem unchecked whenever audioSource is unset, so one of the
    // two has to exist from here on.
    if (!audioSource && !audioSystem) {
        throw MissingReferenceError("either audio source or system need to be defined");
    }
}

bool AudioTrigger::Ignores()
{
    const bool ignores = ignoreTriggerCount != 0;
    // The clamp keeps a spent counter at zero: 2 goes to 1 and then to 0, which silences two
    // triggers, and 0 gives max(0, 1) - 1 = 0 again. A negative count silences one trigger and
    // also ends at 0.
    ignoreTriggerCount = std::max(ignoreTriggerCount, 1) - 1;
    return ignores;
}

void AudioTrigger::Trigger()
{
    // The overloads count ignored triggers themselves; counting here too would spend two for one
    // call.
    if (audioEvent) {
        Trigger(audioEvent);
    } else {
        Trigger(audioEventName);
    }
}

void AudioTrigger::Trigger(const Audio::AudioEvent* event)
{
    // Ignores() runs before the null test, so a null event also uses up an ignored trigger.
    if (Ignores() || event == nullptr) {
        return;
    }
    if (audioSource) {
        audioSource->PlayOneShot(event->Clip(), event->Volume());
    } else if (positionMode == PositionMode::AtPoint) {
        audioSystem->PlayEventAtPoint(event, transform().Position());
    } else if (positionMode == PositionMode::AtCamera) {
        audioSystem->PlayEventAtCamera(event);
    }
}

void AudioTrigger::Trigger(const std::string& eventName)
{
    if (Ignores()) {
        return;
    }
    // An ignored trigger has already returned, so it neither throws here nor logs an unknown name
    // below.
    if (!audioContext) {
        throw InvalidOperationError("No audio context found in " + object().Path());
    }
    if (!audioContext->ContainsAudioClip(eventName)) {
        Log::Exception(InvalidOperationError("The sound event " + eventName + " was not found"));
        return;
    }
    const Asset<AudioClip> clip = audioContext->GetAudioClip(eventName);
    if (audioSource) {
        audioSource->PlayOneShot(clip);
    } else if (positionMode == PositionMode::AtPoint) {
        audioSystem->PlayClipAtPoint(clip, transform().Position(), volume);
    } else if (positionMode == PositionMode::AtCamera) {
        audioSystem->PlayClipAtCamera(clip, volume);
    }
}

}  // namespace VEXO::Castellune
