/*
 * Decodes Ogg Vorbis and WAV files behind one interface: a constructor fills in the format, and
 * Read then hands out the samples in order until it gives 0. Open picks the decoder by the file's
 * extension. The Ogg decoder streams from the disk, while the WAV decoder copies out of a buffer
 * that it loaded up front.
 */
#include "engine/audio/SoundFile.h"

#include <SDL.h>
#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include "engine/base/Errors.h"

namespace engine {
namespace {

class OggFile final : public SoundFile {
public:
    explicit OggFile(const std::filesystem::path& file)
    {
        if (ov_fopen(file.c_str(), &stream) != 0) {
            throw ContentError("the file is no Ogg Vorbis sound");
        }
        const vorbis_info& info = *ov_info(&stream, -1);
        // Read asks ov_read for just this layout, signed 16-bit little-endian, so the two must
        // change together.
        format = AUDIO_S16LSB;
        channels = info.channels;
        samplesPerSecond = static_cast<int>(info.rate);
        seconds = static_cast<float>(ov_time_total(&stream, -1));
    }
    ~OggFile() override { ov_clear(&stream); }

    std::size_t Read(std::span<char> buffer) override
    {
        constexpr int BigEndian = 0;
        constexpr int Signed = 1;
        const int size = static_cast<int>(buffer.size());
        // ov_read reports a fault as a negative number, which would turn into a huge size; it is
        // given as 0 instead, like the end.
        return std::max(ov_read(&stream, buffer.data(), size, BigEndian, sizeof(std::int16_t), Signed, nullptr), 0L);
    }
    void Rewind() override { ov_pcm_seek(&stream, 0); }

private:
    OggVorbis_File stream{};
};

/// Held whole: the format is for short sounds.
class WavFile final : public SoundFile {
public:
    explicit WavFile(const std::filesystem::path& file)
    {
        SDL_AudioSpec layout{};
        if (SDL_LoadWAV(file.c_str(), &layout, &samples, &size) == nullptr) {
            throw ContentError(fmt::format("the file is no WAV sound: {}", SDL_GetError()));
        }
        format = layout.format;
        channels = layout.channels;
        samplesPerSecond = layout.freq;
        frameSize = channels * SDL_AUDIO_BITSIZE(format) / CHAR_BIT;
        seconds = static_cast<float>(size / frameSize) / static_cast<float>(samplesPerSecond);
    }
    ~WavFile() override { SDL_FreeWAV(samples); }

    std::size_t Read(std::span<char> buffer) override
    {
        // Rounded down to whole frames: with 4-byte frames and 10 bytes left, 8 are copied, and
        // the next call gives 0.
        const std::size_t count = std::min(buffer.size(), size - position) / frameSize * frameSize;
        std::copy_n(samples + position, count, buffer.begin());
        position += count;
        return count;
    }
    void Rewind() override { position = 0; }

private:
    Uint8* samples = nullptr;
    Uint32 size = 0;
    std::size_t frameSize = 0;
    std::size_t position = 0;
};

}  // namespace

std::unique_ptr<SoundFile> SoundFile::Open(const std::filesystem::path& file)
{
    if (file.extension() == ".wav") {
        return std::make_unique<WavFile>(file);
    }
    return std::make_unique<OggFile>(file);
}

}  // namespace engine
