// The one audio service: it plays short sounds, and knows the music and ambience players.
#pragma once

#include <string>
#include <vector>

#include "core/injection/ServiceInstaller.h"
#include "shell/audio/AudioEvent.h"

namespace VEXO::Audio {

class AudioPlayer;

/// A null event or clip plays nothing. A resource path that names no clip throws `InvalidOperationError`.
class AudioSystem final : public Component {
public:
    static void Describe(TypeBuilder<AudioSystem>& type);

    void PlayEventAtCamera(const AudioEvent* audioEvent);
    void PlayEventAtPoint(const AudioEvent* audioEvent, Vec3 position);
    /// Each sound is a child of this component's object, named after its clip, for as long as it plays.
    void PlayClipAtCamera(const Asset<AudioClip>& clip, float volume = 1.0F);
    void PlayClipAtCamera(const std::string& resourceClip, float volume = 1.0F);
    void PlayClipAtPoint(const Asset<AudioClip>& clip, Vec3 position, float volume = 1.0F);
    void PlayClipAtPoint(const std::string& resourceClip, Vec3 position, float volume = 1.0F);

    /// Fades every player to `factor` times its original volume, where it stays until the next attenuation.
    void AttenuateContext(float factor, float duration);

    void Register(AudioPlayer& audioPlayer);
    void Unregister(AudioPlayer& audioPlayer);
    /// The enabled players, in order of registration.
    const std::vector<Handle<AudioPlayer>>& AudioPlayers() const { return audioPlayers; }
    void SetAudioPlayers(std::vector<Handle<AudioPlayer>> players) { audioPlayers = std::move(players); }

private:
    /// Attenuates if the event asks for that, and tells whether it is to be heard.
    bool Begin(const AudioEvent* audioEvent);

    std::vector<Handle<AudioPlayer>> audioPlayers;
};

class AudioSystemInstaller final : public ServiceInstaller<AudioSystem> {
public:
    static void Describe(TypeBuilder<AudioSystemInstaller>& type);
};

}  // namespace VEXO::Audio
