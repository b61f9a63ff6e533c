/*
 * Checks sound in two ways: by stepping game frames and asking the sources, and by letting SDL's
 * disk driver write the mixed samples into a file. The fixture makes Hum, a 0.2 s clip of one
 * constant sample value, so that loudness and gaps can be read straight from the numbers. Tests
 * that listen call OpenRecordingDevice before they play and RecordedAfter last, since that ends
 * the game.
 */
#include <cstring>
#include <thread>

#include "engine/audio/Audio.h"
#include "engine/audio/SoundFile.h"
#include "engine/base/Finally.h"
#include "engine/base/Text.h"
#include "engine/content/Resources.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

constexpr std::int16_t Level = 8000;

class AudioTest : public EngineTest {
protected:
    /// A fifth of a second at one level.
    AudioTest()
    {
        constexpr std::uint32_t Rate = 44100;
        constexpr std::uint32_t Size = Rate / 5 * sizeof Level;
        // Copies the raw memory of a number, so the type of each argument sets the width of its
        // field, and the little-endian order that WAV needs comes from the machine.
        const auto bytes = [](auto number) { return std::string(reinterpret_cast<char*>(&number), sizeof number); };
        // Besides the samples, 36 bytes follow the first size: 4 for WAVE, 24 for the format chunk
        // and 8 for the head of the data chunk. The format is PCM with one channel of 16 bits, and
        // Size is 8820 samples of 2 bytes, 17640.
        std::string wav = "RIFF" + bytes(Size + 36) + "WAVEfmt " + bytes(16) + bytes(short{1}) + bytes(short{1}) +
                          bytes(Rate) + bytes(Rate * 2) + bytes(short{2}) + bytes(short{16}) + "data" + bytes(Size);
        for (std::uint32_t written = 0; written < Size; written += sizeof Level) {
            wav += bytes(Level);
        }
        WriteContent("Hum.wav", wav);
    }

    AudioSource& LoadSource(std::string_view fields)
    {
        LoadScene(fmt::format("objects: [{{ name: Sound, components: {{ AudioSource: {{ {} }} }} }}]", fields));
        return Get<AudioSource>("Sound");
    }

    /// The device writes what it is given into a file.
    void OpenRecordingDevice()
    {
        // SDL picks its driver when audio is opened, so the variables are set before OpenDevice.
        // The driver's name is taken back on leaving this function, even by an exception.
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", Recording().c_str(), 1);
        const Finally reset([] { unsetenv("SDL_AUDIODRIVER"); });
        GetAudio().OpenDevice();
    }

    /// Lets the device write that many bytes more, then ends the game and gives every sample written.
    std::vector<std::int16_t> RecordedAfter(std::size_t moreBytes)
    {
        // file_size throws when there is no recording, so OpenRecordingDevice must come first. The
        // wait gives up after about 20 s (2000 times 10 ms), and the caller then gets a shorter
        // recording.
        const auto enough = std::filesystem::file_size(Recording()) + moreBytes;
        for (int waits = 0; waits < 2000 && std::filesystem::file_size(Recording()) < enough; ++waits) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        Restart();
        const std::string bytes = ReadFile(Recording()).value();
        std::vector<std::int16_t> samples(bytes.size() / sizeof Level);
        std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof Level);
        return samples;
    }

    std::filesystem::path Recording() { return DataFolder() / "recording"; }
};

TEST_F(AudioTest, PlayingFollowsTheFrames)
{
    AudioSource& source = LoadSource("clip: Hum, playOnAwake: true, loop: true");
    // Five and a half rounds of 0.2 s. Once loop is off the current round is the last, and 0.25 s
    // is enough to end it.
    RunSeconds(1.1F);
    EXPECT_TRUE(source.IsPlaying());
    source.loop = false;
    RunSeconds(0.25F);
    EXPECT_FALSE(source.IsPlaying());

    source.loop = true;
    source.PlayOneShot(source.Clip());
    // The 0.2 s of the clip end between the fifth frame and the seventh.
    RunFrames(5);
    EXPECT_TRUE(source.IsPlaying());
    RunFrames(2);
    EXPECT_FALSE(source.IsPlaying()) << "one-shots never loop";

    source.Play();
    source.object().SetActive(false);
    // Deactivating ended the first Play, and a second one on the inactive object must not start
    // anything.
    source.Play();
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioTest, ASoundAtAPointClearsUpAfterItself)
{
    const Asset<AudioClip> clip = LoadSource("clip: Hum").Clip();
    float heard = 0.0F;
    GetAudio().onPlayed.Add(nullptr, [&](const AudioClip&, float volume) { heard = volume; });
    AudioSource::PlayAtPoint(clip, {3, 1, 0}, 0.5F);
    // The object that carries the sound exists at once and destroys itself when the 0.2 s are
    // over, after which the handle reads as empty.
    const Handle<SceneObject> passing = &ObjectAt("Passing sound");
    RunSeconds(0.3F);
    EXPECT_EQ(heard, 0.5F);
    EXPECT_FALSE(passing);
}

TEST_F(AudioTest, ATuneDecodesToItsStatedLengthAndGarbageIsRefused)
{
    const auto clip = GetResources().Load<AudioClip>("audio/music/Hunt");
    const auto file = SoundFile::Open(clip->File());
    std::array<char, 4096> buffer{};
    std::size_t size = 0;
    // Read gives 0 at the end. The bytes divided by 2 per sample, by the channels and by the rate
    // are seconds, to be compared with the length that the clip states.
    while (const std::size_t read = file->Read(buffer)) {
        size += read;
    }
    EXPECT_GT(clip->Length(), 10.0F);
    EXPECT_NEAR(size / 2.0 / file->channels / file->samplesPerSecond, clip->Length(), 0.001);

    WriteContent("Noise.ogg", "garbage");
    WriteContent("Hiss.wav", "garbage");
    EXPECT_THROW(GetResources().Load<AudioClip>("Noise"), ContentError);
    EXPECT_THROW(GetResources().Load<AudioClip>("Hiss"), ContentError);
}

TEST_F(AudioTest, TheDeviceGetsALoopWithoutGapsAtItsVolume)
{
    OpenRecordingDevice();
    AudioSource& source = LoadSource("clip: Hum");
    source.Play();
    // Volume and loop change after Play, and the device must still follow them.
    source.SetVolume(0.5F);
    source.loop = true;
    RunFrames();

    constexpr std::size_t HalfSecond = 44100 * 2;
    // Waits for 132300 bytes, more than the 88200 that are checked, to leave room for silence
    // before the sound starts.
    const std::vector<std::int16_t> samples = RecordedAfter(HalfSecond * 3 / 2);
    const auto isHum = [](int sample) { return std::abs(sample - Level / 2) <= 2; };
    const auto start = std::ranges::find_if(samples, [](int sample) { return sample != 0; });
    // Measures the unbroken run at 4000, give or take 2. One round of Hum has 8820 samples, or
    // 17640 if written for two channels, so a run of over 44100 crosses the seam of the loop at
    // least twice. With no sound at all the run is 0 and the check fails.
    EXPECT_GT(std::find_if_not(start, samples.end(), isHum) - start, static_cast<int>(HalfSecond / sizeof Level));
}

TEST_F(AudioTest, CopiesOfASoundThatBeginTogetherAreHeardAsOneAndDoNotClip)
{
    OpenRecordingDevice();
    const Asset<AudioClip> clip = LoadSource("clip: Hum").Clip();
    int started = 0;
    GetAudio().onPlayed.Add(nullptr, [&](const AudioClip&, float) { ++started; });
    // Seven copies added up would be 56000, beyond the 32767 that a 16-bit sample can hold.
    constexpr int Copies = 7;
    for (int copy = 0; copy < Copies; ++copy) {
        AudioSource::PlayAtPoint(clip, {}, 1.0F);
    }
    RunFrames();
    EXPECT_EQ(started, Copies) << "each copy still counts as played";

    constexpr std::size_t FifthOfASecond = 44100 * 2 / 5;
    const std::vector<std::int16_t> samples = RecordedAfter(FifthOfASecond);
    EXPECT_NE(std::ranges::find(samples, Level), samples.end());
    EXPECT_LE(std::ranges::max(samples), Level + 2);
}

TEST_F(AudioTest, WithoutADeviceTheGameIsSilentButGoesOn)
{
    setenv("SDL_AUDIODRIVER", "none-such", 1);
    const Finally reset([] { unsetenv("SDL_AUDIODRIVER"); });
    GetAudio().OpenDevice();
    const AudioSource& source = LoadSource("clip: Hum, playOnAwake: true");
    RunFrames();
    // Logged once, and the clip still counts as playing, since its time runs with the frames and
    // not with a device.
    EXPECT_EQ(CountLogged("no sound device"), 1);
    EXPECT_TRUE(source.IsPlaying());
}

}  // namespace
