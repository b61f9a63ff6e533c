/*
 * Plays up to 48 sounds at once through SDL_mixer. Play puts a Sound into the slot of a free
 * channel, loops silence there and registers Sound::Fill as the channel's effect; the mixer's
 * thread then calls Fill, which decodes and converts just enough samples for each buffer. A slot
 * is empty while its channel is free. Both threads touch a sound's `loop` and `isOver` while it
 * plays, so those are atomic.
 */
#include "engine/audio/Speaker.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <atomic>

#include "engine/audio/SoundFile.h"
#include "engine/base/Errors.h"
#include "engine/math/Math.h"

namespace engine {
namespace {

constexpr int SamplesPerSecond = 44100;
constexpr int Stereo = 2;
constexpr int BufferFrames = 1024;
constexpr int ChannelCount = 48;
constexpr int Forever = -1;
constexpr int AllChannels = -1;

}  // namespace

/// The mixer streams only one tune at a time, and the game plays tunes over ambiences. So every channel loops this
/// silence, and an effect on the channel replaces it with the sound.
struct Speaker::Mixer {
    std::array<Uint8, BufferFrames * Stereo * sizeof(std::int16_t)> zeros{};
    // The chunk points into `zeros`, so a Mixer must not be copied or moved. The leading 0 says
    // that the mixer does not own the samples.
    Mix_Chunk silence{0, zeros.data(), static_cast<Uint32>(zeros.size()), MIX_MAX_VOLUME};
};

class Speaker::Sound {
public:
    explicit Sound(const std::filesystem::path& path)
        : file(SoundFile::Open(path)),
          converter(SDL_NewAudioStream(file->format, static_cast<Uint8>(file->channels), file->samplesPerSecond,
                                       AUDIO_S16SYS, Stereo, SamplesPerSecond),
                    SDL_FreeAudioStream)
    {
        if (!converter) {
            throw ContentError(fmt::format("{} cannot be played: {}", path.string(), SDL_GetError()));
        }
    }

    /// Runs on the mixer's thread.
    static void Fill(int /*channel*/, void* output, int size, void* self)
    {
        Sound& sound = *static_cast<Sound*>(self);
        // One piece may serve several calls: 4096 bytes of 16-bit mono at 22050 Hz become about
        // 16384 bytes of stereo at 44100 Hz.
        while (!sound.isReadToEnd && SDL_AudioStreamAvailable(sound.converter.get()) < size) {
            sound.DecodeMore();
        }
        // Too few bytes mean that the sound has run out. The rest of the buffer keeps the silence
        // that was in it.
        if (SDL_AudioStreamGet(sound.converter.get(), output, size) < size) {
            sound.isOver = true;
        }
    }

    std::atomic<bool> loop = false;
    std::atomic<bool> isOver = false;
    // Not atomic, because the mixer's thread does not use it.
    bool isGivenBack = false;

private:
    void DecodeMore()
    {
        std::array<char, 4096> buffer;
        std::size_t size = file->Read(buffer);
        // Rewinds at most once per call, so a looping file without any samples ends instead of
        // being rewound forever.
        if (size == 0 && loop) {
            file->Rewind();
            size = file->Read(buffer);
        }
        if (size == 0 || SDL_AudioStreamPut(converter.get(), buffer.data(), static_cast<int>(size)) != 0) {
            // The flush releases the samples that the converter holds back for resampling. The
            // flag ends the loop in Fill, which could otherwise wait forever for more.
            SDL_AudioStreamFlush(converter.get());
            isReadToEnd = true;
        }
    }

    // Declared before the converter, whose initialiser reads the file's format.
    std::unique_ptr<SoundFile> file;
    std::unique_ptr<SDL_AudioStream, void (*)(SDL_AudioStream*)> converter;
    bool isReadToEnd = false;
};

Speaker::Speaker() : mixer(std::make_unique<Mixer>()), sounds(ChannelCount)
{
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        throw Error(SDL_GetError());
    }
    constexpr int NoChangesAllowed = 0;
    // With no changes allowed, SDL itself converts to what the hardware wants, and Fill can count
    // on 16-bit stereo at 44100 Hz.
    if (Mix_OpenAudioDevice(SamplesPerSecond, AUDIO_S16SYS, Stereo, BufferFrames, nullptr, NoChangesAllowed) != 0) {
        // The destructor does not run when the constructor throws, so the subsystem is shut down
        // here, after the message has been copied.
        const Error error(Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        throw error;
    }
    Mix_AllocateChannels(ChannelCount);
}

Speaker::~Speaker()
{
    // Closing the device halts the channels before `sounds` is destroyed, so Fill cannot run on a
    // freed Sound.
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::optional<int> Speaker::Play(const std::filesystem::path& file, float volume, bool loop)
{
    // Collects the sounds that LetFinish gave back and that have since ended. One that was not
    // given back keeps its channel even when it is over, as the caller still holds the number.
    for (int channel = 0; channel < ChannelCount; ++channel) {
        if (sounds[channel] && sounds[channel]->isGivenBack && sounds[channel]->isOver) {
            Stop(channel);
        }
    }
    const auto free = std::find(sounds.begin(), sounds.end(), nullptr);
    if (free == sounds.end()) {
        return std::nullopt;
    }
    const int channel = static_cast<int>(free - sounds.begin());
    *free = std::make_unique<Sound>(file);
    // Needs the filled slot, and comes before the start so that the first buffer already has the
    // right volume and loop.
    Adjust(channel, volume, loop);
    Mix_PlayChannel(channel, &mixer->silence, Forever);
    Mix_RegisterEffect(channel, Sound::Fill, nullptr, free->get());
    return channel;
}

void Speaker::Adjust(int channel, float volume, bool loop)
{
    Mix_Volume(channel, RoundToInt(Clamp01(volume) * MIX_MAX_VOLUME));
    sounds[channel]->loop = loop;
}

void Speaker::Stop(int channel)
{
    // This waits for the mixer's thread and takes the effect off, so the sound can be freed.
    Mix_HaltChannel(channel);
    sounds[channel].reset();
}

void Speaker::LetFinish(int channel)
{
    sounds[channel]->loop = false;
    sounds[channel]->isGivenBack = true;
}

void Speaker::SetPaused(bool paused)
{
    paused ? Mix_Pause(AllChannels) : Mix_Resume(AllChannels);
}

}  // namespace engine
