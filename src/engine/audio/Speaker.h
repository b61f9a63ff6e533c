// The sound device.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

namespace engine {

/// Each sound is decoded on the mixer's thread while it plays.
class Speaker {
public:
    /// Throws `Error` when there is no device.
    Speaker();
    ~Speaker();

    /// Gives the sound's channel, or nothing when all are taken. Throws `ContentError` for an unreadable file.
    std::optional<int> Play(const std::filesystem::path& file, float volume, bool loop);
    void Adjust(int channel, float volume, bool loop);
    /// Gives the channel back, at once or when the rest of its sound has been heard.
    void Stop(int channel);
    void LetFinish(int channel);
    void SetPaused(bool paused);

private:
    struct Mixer;
    class Sound;

    std::unique_ptr<Mixer> mixer;
    /// By channel.
    std::vector<std::unique_ptr<Sound>> sounds;
};

}  // namespace engine
