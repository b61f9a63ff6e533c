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
        Handle<AudioSource> source;
        Asset<AudioClip> clip;
        float volumeScale = 1.0F;
        bool isOneShot = false;
        float secondsPlayed = 0.0F;
        /// The speaker's name for it, from the end of the frame in which it started.
        std::optional<int> sound;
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
