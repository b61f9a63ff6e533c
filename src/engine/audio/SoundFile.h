// Reading a sound file piece by piece, so that a long tune costs no more memory than a click.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>

namespace engine {

class SoundFile {
public:
    /// An Ogg Vorbis or a WAV file. Throws `ContentError`.
    static std::unique_ptr<SoundFile> Open(const std::filesystem::path& file);

    SoundFile() = default;
    SoundFile(const SoundFile&) = delete;
    SoundFile& operator=(const SoundFile&) = delete;
    virtual ~SoundFile() = default;

    /// Fills the front of the buffer with whole sample frames, and gives their size in bytes: 0 at the end.
    virtual std::size_t Read(std::span<char> buffer) = 0;
    virtual void Rewind() = 0;

    /// One of SDL's audio formats.
    std::uint16_t format = 0;
    int channels = 0;
    int samplesPerSecond = 0;
    float seconds = 0.0F;
};

}  // namespace engine
