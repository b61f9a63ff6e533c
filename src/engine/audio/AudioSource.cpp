/*
 * Lets an object play sounds by starting and stopping voices in the shared `Audio`, which it also
 * asks whether anything still sounds. A source has at most one voice from `Play`, as that stops
 * the one before, while one-shots overlap freely and end by themselves or with `Stop`.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/Audio.h"
#include "engine/objects/Transform.h"
#include "engine/reflection/TypeBuilder.h"

namespace engine {
namespace {

Routine DestroyWhenSilent(Handle<AudioSource> source)
{
    while (source->IsPlaying()) {
        co_await NextFrame{};
    }
    Destroy(&source->object());
}

}  // namespace

void AudioSource::Describe(TypeBuilder<AudioSource>& type)
{
    type.Base<Component>()
        .Field("clip", &AudioSource::Clip, &AudioSource::SetClip)
        .Field("volume", &AudioSource::Volume, &AudioSource::SetVolume)
        .Field("loop", &AudioSource::loop)
        .Field("mute", &AudioSource::mute)
        .Field("playOnAwake", &AudioSource::playOnAwake)
        .Property("isPlaying", &AudioSource::IsPlaying)
        .Method("Play", &AudioSource::Play)
        .Method("Stop", &AudioSource::Stop);
}

void AudioSource::PlayAtPoint(const Asset<AudioClip>& clip, Vec3 position, float volume)
{
    auto& source = SceneObject::Create("Passing sound").AddComponent<AudioSource>();
    source.transform().SetPosition(position);
    source.PlayOneShot(clip, volume);
    // Comes after `PlayOneShot`, since the routine destroys the object as soon as it finds nothing
    // playing. That also clears the object away when there was no clip.
    source.Start(DestroyWhenSilent(&source));
}

void AudioSource::SetClip(Asset<AudioClip> newClip)
{
    // Setting the same clip again does not cut it off, and one-shots go on in either case.
    if (newClip != clip && IsActiveAndEnabled()) {
        GetAudio().Stop(*this, false);
    }
    clip = std::move(newClip);
}

void AudioSource::Play()
{
    if (clip && CanPlay()) {
        GetAudio().Stop(*this, false);
        GetAudio().Start({.source = this, .clip = clip});
    }
}

void AudioSource::PlayOneShot(const Asset<AudioClip>& oneShot, float volumeScale)
{
    if (oneShot && CanPlay()) {
        GetAudio().Start({.source = this, .clip = oneShot, .volumeScale = volumeScale, .isOneShot = true});
    }
}

void AudioSource::Stop()
{
    GetAudio().Stop(*this, true);
}

bool AudioSource::IsPlaying() const
{
    return GetAudio().IsPlaying(*this);
}

bool AudioSource::CanPlay() const
{
    // A neighbour that is created first may already use it.
    return IsActiveAndEnabled() || (!IsCreated() && IsEnabled() && object().IsActiveInHierarchy());
}

void AudioSource::OnEnabled()
{
    // Applies at every enabling, not just the first.
    if (playOnAwake) {
        Play();
    }
}

void AudioSource::OnDisabled()
{
    Stop();
}

void AudioSource::OnApplicationPause(bool paused)
{
    // Pauses the whole speaker, not only this source's sounds.
    GetAudio().SetPaused(paused);
}

}  // namespace engine
