// All that is sounding, kept by the frame clock so that a run is the same with and without a sound device.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/events/Event.h"

namespace engine {

class Speaker;

class Audio {
public:
    Audio();
    ~Audio();

    /// Makes the sounds audible from now on. Without a device this logs a warning and the game stays silent.
    void OpenDevice();

    /// Raised when a sound starts, with the volume that it starts at.
    Event<const AudioClip&, float> onPlayed;

private:
    friend class AudioSource;

    struct Voice {
        float Volume() const;
        bool Loops() const { return !isOneShot && source && source->loop; }

        Handle<AudioSource> source;
        Asset<AudioClip> clip;
        float volumeScale = 1.0F;
        bool isOneShot = false;
        float secondsPlayed = 0.0F;
        /// A voice is offered to the speaker once, which may have no channel for it.
        bool wasOffered = false;
        std::optional<int> channel;
    };

    void Start(Voice voice);
    void Stop(const AudioSource& source, bool withOneShots);
    bool IsPlaying(const AudioSource& source) const;
    void SetPaused(bool paused);
    void Advance();
    void UpdateSpeaker();

    std::vector<Voice> voices;
    std::unique_ptr<Speaker> speaker;
};

Audio& GetAudio();

}  // namespace engine
