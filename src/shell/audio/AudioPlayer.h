#pragma once

#include <vector>

#include "core/easing/Ease.h"
#include "shell/audio/AudioEvent.h"

namespace engine {
class AudioSource;
}

namespace VEXO::Audio {

class AudioSystem;

/// Music or ambience: plays sounds through a source, with random pauses between them for as long as the source loops.
/// It begins by itself when the source is set to play on awake.
class AudioPlayer final : public Component {
public:
    static void Describe(TypeBuilder<AudioPlayer>& type);

    const Handle<AudioSource>& GetAudioSource() const { return audioSource; }
    void SetAudioSource(Handle<AudioSource> source) { audioSource = std::move(source); }

    void Play() { Start(PlaySound()); }
    /// A pause, and then `PlaySoundAwake`.
    Routine PlaySound();
    Routine PlaySoundAwake();
    /// One of `sounds`, or without any the source's own clip.
    Asset<AudioClip> GetSound() const;
    /// The seconds of one pause.
    float GenerateBreathSilence() const;

    /// From the source's volume at the time of the call.
    Routine Fade(float volume, float duration, Ease ease) const;
    /// Fades to `factor` times the volume that the source had at creation, in place of an attenuation in progress.
    void Attenuate(float factor, float duration);

private:
    void OnLoaded() override;
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

    bool IsUnbrokenLoop() const;

    Handle<AudioSystem> audioSystem;
    Handle<AudioSource> audioSource;
    std::vector<Asset<AudioClip>> sounds;
    float breathSilence = 0.0F;
    float breathSilenceVariance = 0.0F;
    bool breathSilenceOnAwake = false;
    float originalVolume = 1.0F;
    Task attenuation;
};

}  // namespace VEXO::Audio
