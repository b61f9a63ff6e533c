// The component through which sounds are played.
#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/math/Math.h"
#include "engine/objects/Component.h"

namespace engine {

/// It plays only while it is enabled on an active object, and falls silent when that ends. Volume, mute and loop also
/// apply to what is already playing.
class AudioSource final : public Component {
public:
    static void Describe(TypeBuilder<AudioSource>& type);

    /// Plays the clip on a temporary object, which goes when the clip ends. It sounds the same wherever that is.
    static void PlayAtPoint(const Asset<AudioClip>& clip, Vec3 position, float volume = 1.0F);

    const Asset<AudioClip>& Clip() const { return clip; }
    /// Another clip stops the one that is playing.
    void SetClip(Asset<AudioClip> newClip);
    float Volume() const { return volume; }
    void SetVolume(float value) { volume = Clamp01(value); }

    /// Plays its clip from the beginning.
    void Play();
    /// Plays a clip once, over whatever else is playing, at this share of the source's volume. Null is harmless.
    void PlayOneShot(const Asset<AudioClip>& oneShot, float volumeScale = 1.0F);
    /// Stops its clip and its one-shots.
    void Stop();
    /// Whether its clip or a one-shot is playing. This follows the frames' unscaled time, with or without a device.
    bool IsPlaying() const;

    bool loop = false;
    bool mute = false;
    /// Plays its clip whenever it becomes enabled.
    bool playOnAwake = false;

private:
    bool CanPlay() const;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnApplicationPause(bool paused) override;

    Asset<AudioClip> clip;
    float volume = 1.0F;
};

}  // namespace engine
