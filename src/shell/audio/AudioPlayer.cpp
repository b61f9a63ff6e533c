#include "shell/audio/AudioPlayer.h"

#include "core/objects/IDependencies.h"
#include "engine/audio/AudioSource.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/runtime/Random.h"
#include "legacy/tweens/AnimationUtils.h"
#include "shell/audio/AudioSystem.h"

namespace VEXO::Audio {

void AudioPlayer::Describe(TypeBuilder<AudioPlayer>& type)
{
    type.Base<Component>()
        .Inject(&AudioPlayer::audioSystem)
        .Field("audioSource", &AudioPlayer::audioSource)
        .Field("sounds", &AudioPlayer::sounds)
        .Field("breathSilence", &AudioPlayer::breathSilence)
        .Field("breathSilenceVariance", &AudioPlayer::breathSilenceVariance)
        .Field("breathSilenceOnAwake", &AudioPlayer::breathSilenceOnAwake)
        .Method("Play", &AudioPlayer::Play);
}

void AudioPlayer::OnLoaded()
{
    FillFromChildren(audioSource, *this);
}

void AudioPlayer::OnCreated()
{
    RequireLink(audioSource, "no audioSource found in ", *this);
    originalVolume = audioSource->Volume();
    if (!audioSource->playOnAwake || IsUnbrokenLoop()) {
        return;
    }
    // The player takes over, or the source's own clip would be heard twice.
    audioSource->playOnAwake = false;
    audioSource->Stop();
    Start(breathSilenceOnAwake ? PlaySound() : PlaySoundAwake());
}

void AudioPlayer::OnEnabled()
{
    audioSystem->Register(*this);
}

void AudioPlayer::OnDisabled()
{
    if (audioSystem) {
        audioSystem->Unregister(*this);
    }
}

// Such a tune is left to the source: restarted from frame to frame, it would stumble at its seam.
bool AudioPlayer::IsUnbrokenLoop() const
{
    return audioSource->loop && sounds.empty() && breathSilence <= 0.0F && breathSilenceVariance <= 0.0F;
}

Routine AudioPlayer::PlaySound()
{
    co_await Seconds(GenerateBreathSilence());
    co_await PlaySoundAwake();
}

Routine AudioPlayer::PlaySoundAwake()
{
    if (IsUnbrokenLoop()) {
        audioSource->Play();
        co_return;
    }
    const Asset<AudioClip> clip = GetSound();
    audioSource->PlayOneShot(clip);
    co_await Seconds(clip ? clip->Length() : 0.0F);
    if (audioSource->loop) {
        Play();
    }
}

Asset<AudioClip> AudioPlayer::GetSound() const
{
    return sounds.empty() ? audioSource->Clip() : sounds[GetRandom().Range(0, static_cast<int>(sounds.size()))];
}

float AudioPlayer::GenerateBreathSilence() const
{
    const float below = GetRandom().Range(0.0F, breathSilenceVariance);
    const float above = GetRandom().Range(0.0F, breathSilenceVariance);
    return std::max(0.0F, GetRandom().Range(breathSilence - below, breathSilence + above));
}

Routine AudioPlayer::Fade(float volume, float duration, Ease ease) const
{
    return AnimationUtils::Fade(audioSource, audioSource->Volume(), volume, duration, ease);
}

void AudioPlayer::Attenuate(float factor, float duration)
{
    attenuation.Stop();
    attenuation = Start(Fade(originalVolume * factor, duration, Ease::Linear));
}

}  // namespace VEXO::Audio
