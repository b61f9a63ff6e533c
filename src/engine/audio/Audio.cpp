/*
 * Keeps a list of voices and times them by the frame clock, with the speaker as a follower.
 * Sources add and remove voices; at Input `Advance` ages them and drops those that are over, and
 * at End `UpdateSpeaker` offers new ones to the device and adjusts the rest. A voice has a channel
 * only if the speaker gave it one, so code that finds a channel may use `speaker` unchecked.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/Speaker.h"
#include "engine/base/Errors.h"
#include "engine/base/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Time.h"

namespace engine {

float Audio::Voice::Volume() const
{
    return !source || source->mute ? 0.0F : source->Volume() * volumeScale;
}

Audio::Audio()
{
    Runtime::Current().On(FramePhase::Input).Add(nullptr, [this] { Advance(); });
    Runtime::Current().On(FramePhase::End).Add(nullptr, [this] { UpdateSpeaker(); });
}

Audio::~Audio() = default;

void Audio::OpenDevice()
{
    try {
        if (!speaker) {
            speaker = std::make_unique<Speaker>();
        }
    } catch (const Error& error) {
        Log::Warning(fmt::format("There is no sound device, so the game is silent: {}", error.what()));
    }
}

// `voice` is a copy, so it outlasts whatever a handler of `onPlayed` does to the list.
void Audio::Start(Voice voice)
{
    voices.push_back(voice);
    onPlayed.Raise(*voice.clip, voice.Volume());
}

void Audio::Stop(const AudioSource& source, bool withOneShots)
{
    std::erase_if(voices, [&](const Voice& voice) {
        const bool stops = voice.source.Id() == source.InstanceId() && (withOneShots || !voice.isOneShot);
        if (stops && voice.channel) {
            speaker->Stop(*voice.channel);
        }
        return stops;
    });
}

bool Audio::IsPlaying(const AudioSource& source) const
{
    return std::ranges::any_of(voices, [&](const Voice& voice) { return voice.source == &source; });
}

void Audio::SetPaused(bool paused)
{
    if (speaker) {
        speaker->SetPaused(paused);
    }
}

void Audio::Advance()
{
    for (Voice& voice : voices) {
        voice.secondsPlayed += Time::UnscaledDelta();
        // A looping clip of 2 seconds that reaches 2.1 goes on at 0.1. One of zero length is not
        // wrapped and ends below.
        if (voice.Loops() && voice.clip->Length() > 0.0F) {
            voice.secondsPlayed = Repeat(voice.secondsPlayed, voice.clip->Length());
        }
    }
    std::erase_if(voices, [this](const Voice& voice) {
        const bool isOver = voice.secondsPlayed >= voice.clip->Length();
        if (isOver && voice.channel) {
            speaker->LetFinish(*voice.channel);
        }
        return isOver;
    });
}

void Audio::UpdateSpeaker()
{
    // Voices stay unoffered without a speaker, so those still running when one is opened get their
    // turn then.
    if (!speaker) {
        return;
    }
    // Sounds begin only here, because callers may set the volume and the loop after they have started one.
    std::vector<const AudioClip*> begun;
    for (Voice& voice : voices) {
        if (voice.channel) {
            speaker->Adjust(*voice.channel, voice.Volume(), voice.Loops());
        } else if (!std::exchange(voice.wasOffered, true)) {
            // Copies of one sound that begin together, such as a row of traps, would add up to a louder one that
            // clips; the first is heard for them all.
            if (voice.isOneShot && std::ranges::find(begun, voice.clip.get()) != begun.end()) {
                continue;
            }
            begun.push_back(voice.clip.get());
            // If this fails or yields no channel, the voice stays silent but runs its time, so
            // `IsPlaying` holds as long.
            Log::Guard([&] { voice.channel = speaker->Play(voice.clip->File(), voice.Volume(), voice.Loops()); });
        }
    }
}

Audio& GetAudio()
{
    return GetService<Audio>();
}

}  // namespace engine
