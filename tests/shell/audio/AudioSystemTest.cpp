/*
 * Checks which sounds the game plays, how loud, and how long their objects live. The fixture
 * listens to the audio engine and records each clip that starts, with its volume, in heard, so
 * most tests compare that list with what they triggered. Small events written to events.yaml cover
 * a plain sound, a disabled one, one that only attenuates, and a bank of named clips. The rest is
 * read from volumes, which change as seconds are run, and from handles, which turn false once
 * their object is gone.
 */
#include "engine/audio/Audio.h"
#include "shell/audio/AudioContext.h"
#include "shell/audio/AudioSystem.h"
#include "shell/audio/AudioTrigger.h"
#include "shell/audio/SoundAmbiance.h"
#include "shell/audio/SoundMgr.h"
#include "shell/views/View.h"
#include "support/ShellTest.h"

namespace VEXO::Castellune {
namespace {

using Audio::AudioEvent;
using Audio::AudioSystem;
using testing::ElementsAre;
using testing::IsEmpty;

class GameSounds : public ShellTest {
protected:
    GameSounds()
    {
        // The volume is written with two significant digits and no trailing zeros, so full volume
        // reads as 1 and a quarter as 0.25.
        GetAudio().onPlayed.Add(nullptr, [this](const AudioClip& clip, float volume) {
            heard.push_back(fmt::format("{} {:.2g}", clip.name, volume));
        });
        // Off is disabled but would attenuate everything to 0, so any effect it had would show.
        // Duck has no clip and only attenuates. The bank holds the name hit twice, and the later
        // entry, Bump, is the one expected to play.
        WriteContent("events.yaml", R"(
assets:
  Quiet: { type: AudioEvent, clip: audio/effects/Pop, volume: 0.5 }
  Off: { type: AudioEvent, clip: audio/effects/Pop, enabled: false, attenuateContext: true, attenuateContextFactor: 0 }
  Duck: { type: AudioEvent, attenuateContext: true, attenuateContextFactor: 0.2 }
  Bank: { type: AudioContextSettings, audioClips: [{ name: hit, clip: audio/effects/Tap },
                                                   { name: hit, clip: audio/effects/Bump }] }
)");
    }

    static AudioSystem& System() { return Resolve<AudioSystem>(); }
    static Asset<AudioEvent> Sound(const std::string& name)
    {
        return GetResources().Load<AudioEvent>("events/" + name);
    }

    std::vector<std::string> heard;
};

TEST_F(GameSounds, EveryEffectHasAnEvent)
{
    std::set<std::string> clips;
    for (const auto& event : GetResources().LoadAll<AudioEvent>("sounds")) {
        clips.insert(event->Clip()->AssetPath());
    }
    // The test fails as soon as an effect is added without an event under sounds that plays it.
    // Events may also use clips from elsewhere.
    EXPECT_THAT(GetResources().List("audio/effects"), testing::IsSubsetOf(clips));
}

TEST_F(GameSounds, AnEventPlaysOnceAndLeavesNothingBehind)
{
    System().PlayEventAtCamera(Sound("Quiet"));
    System().PlayEventAtPoint(Sound("Quiet"), {});
    System().PlayClipAtCamera("audio/effects/Tap");
    System().PlayEventAtCamera(Sound("Off"));
    System().PlayEventAtCamera(Sound("Duck"));
    System().PlayEventAtCamera(nullptr);

    // Only three of the six calls are heard: the disabled event, the one without a clip and the
    // null event pass silently.
    EXPECT_THAT(heard, ElementsAre("Pop 0.5", "Pop 0.5", "Tap 1"));
    EXPECT_THAT([] { System().PlayClipAtPoint("audio/Lost", {}); },
                testing::ThrowsMessage<InvalidOperationError>("resource audio/Lost does not exist"));
    EXPECT_EQ(System().object().ChildCount(), 2);
    RunSeconds(2);
    EXPECT_EQ(System().object().ChildCount(), 0);
}

TEST_F(GameSounds, MusicLoopsUnbrokenAndStaysAttenuatedUntilItIsRaised)
{
    LoadScene(
        "objects: [{name: Music, template: sounds/Music, components: "
        "{AudioSource: {clip: audio/effects/Win, volume: 0.5}}}]");
    const AudioSource& music = Get<AudioSource>("Music");
    System().PlayEventAtCamera(Sound("Duck"));
    System().PlayEventAtCamera(Sound("Off"));
    RunSeconds(5);
    // Duck leaves a fifth of the volume, 0.5 * 0.2 = 0.1, and this does not wear off with time.
    // Had Off counted, the music would be at 0.
    EXPECT_FLOAT_EQ(music.Volume(), 0.1F);

    System().AttenuateContext(0.0F, 4.0F);
    // The later call replaces the earlier one, which would have faded to silence. Over its one
    // second the volume rises from 0.1 to 0.5, so half a second in it stands near 0.3.
    System().AttenuateContext(1.0F, 1.0F);
    RunSeconds(0.5F);
    EXPECT_NEAR(music.Volume(), 0.3F, 0.02F);
    RunSeconds(5);
    EXPECT_FLOAT_EQ(music.Volume(), 0.5F);
    // One entry after more than ten seconds means that the music loops without being started
    // again.
    EXPECT_THAT(heard, ElementsAre("Win 0.5"));
    EXPECT_TRUE(music.IsPlaying());

    ObjectAt("Music").SetActive(false);
    EXPECT_THAT(System().AudioPlayers(), IsEmpty());
}

TEST_F(GameSounds, AmbiencePausesBetweenRandomClips)
{
    LoadScene(R"(objects: [{name: Birds, template: sounds/Music, components: {AudioPlayer:
        {sounds: [audio/effects/Tap, audio/effects/Pop], breathSilence: 3, breathSilenceVariance: 1,
         breathSilenceOnAwake: true}}}])");
    // A silence of 3 seconds, give or take 1, comes first, so nothing may sound before 2 seconds
    // have passed. The count further down is loose because each pause is random.
    RunSeconds(1.9F);
    EXPECT_THAT(heard, IsEmpty());

    RunSeconds(58);
    EXPECT_NEAR(heard.size(), 17, 4);
    EXPECT_THAT(std::set(heard.begin(), heard.end()), ElementsAre("Pop 1", "Tap 1"));
}

TEST_F(GameSounds, ATriggerPlaysItsEventOrANameFromTheBank)
{
    LoadScene(R"(
objects:
  - { name: Event, components: { AudioTrigger: { audioEvent: events/Quiet, ignoreTriggerCount: 2 } } }
  - name: Own
    components: { AudioSource: {}, AudioTrigger: { audioEvent: events/Off, audioSource: ., ignoreTriggerCount: -5 } }
  - name: Named
    components:
      AudioContext: { settings: events/Bank }
      AudioTrigger: { audioContext: ., audioEventName: hit, volume: 0.25, positionMode: AtPoint }
)");
    // Event ignores its first two triggers and sounds on the third. Own is heard at full volume
    // although its event is disabled, and its two triggers give one entry.
    for (const char* trigger : {"Event", "Event", "Event", "Own", "Own", "Named"}) {
        Get<AudioTrigger>(trigger).Trigger();
    }
    // An unknown name only logs an error when it comes through a trigger, while asking the context
    // for it directly throws. Giving a name to a trigger without a context throws as well.
    Get<AudioTrigger>("Named").Trigger("miss");

    EXPECT_THAT(heard, ElementsAre("Pop 0.5", "Pop 1", "Bump 0.25"));
    EXPECT_TRUE(TakeError("The sound event miss was not found"));
    EXPECT_THROW(Get<AudioTrigger>("Event").Trigger("hit"), InvalidOperationError);
    EXPECT_THROW(Get<Audio::AudioContext>("Named").GetAudioClip("miss"), KeyNotFoundError);
}

TEST_F(GameSounds, AViewSoundsAsItComesAndGoesButNotAsItStarts)
{
    LoadScene(R"(
objects:
  - name: Sounds
    components:
      AudioTrigger: {}
      ViewAudioTrigger: { view: /Panel, audioTrigger: ., onVisible: sounds/ui/Open, onInvisible: sounds/ui/Close }
  - { name: Panel, components: { View: {} } }
)");
    // The panel starts visible without a sound, so the first entry must be the closing one.
    Get<View>("Panel").AnimateVisible(false);
    Get<View>("Panel").AnimateVisible(true);

    EXPECT_THAT(heard, ElementsAre("Close 1", "Open 1"));
}

TEST_F(GameSounds, OlderSoundsOutliveTheirClipALittleAndShareOneMuteSwitch)
{
    const Handle once = SoundMgr::PlaySound("audio/effects/Win", Vec3(1, 2, 0), 1.0F, false);
    SoundMgr::Mute(true);
    // One sound starts before the switch is thrown and one after, and both must be muted.
    const Handle loop = MonoExtension::PlaySound(System(), "audio/effects/Tap", 0.5F, true);
    EXPECT_TRUE(once->mute && loop->mute);
    EXPECT_EQ(once->transform().Position(), Vec3(1, 2, 0));
    EXPECT_EQ(&ObjectAt("Persistent/AudioSystem/Sound : Tap"), &loop->object());

    // The length is read now because the sound will be gone later. Its object must live past 1.15
    // times that length but not past 1.3 times, and the looping sound must outlast both.
    const float length = once->Clip()->Length();
    RunSeconds(length * 1.15F);
    EXPECT_TRUE(once);
    RunSeconds(length * 0.15F);
    EXPECT_FALSE(once);
    SoundMgr::Mute(false);
    EXPECT_FALSE(loop->mute);

    // Unlike the audio system, which throws for a missing clip, this older call logs a line and
    // returns null.
    EXPECT_EQ(SoundMgr::PlaySoundOnCam("audio/Lost", 1.0F, false), nullptr);
    EXPECT_EQ(CountLogged("audio/Lost : does not exist"), 1);
}

TEST_F(GameSounds, AnAmbianceOutlivesItsSceneAndCrossFadesWithTheNext)
{
    Scene& beach = LoadScene(R"(objects: [{name: Wind, components: {SoundAmbiance: {m_Sound: audio/ambience/Wind}}},
                                          {name: Sea, components: {SoundAmbiance: {m_Sound: audio/ambience/Waves}}}])");
    GetScenes().Unload(beach);
    RunSeconds(3);
    // Of the beach's two ambiances the sea, which comes second, is still playing after its scene
    // has gone. It is held by a handle because it will be destroyed once the wood has taken over.
    const Handle sea = &Get<AudioSource>("Sea/Sound : Waves");
    LoadScene("objects: [{name: Wood, components: {SoundAmbiance: {m_Sound: audio/ambience/Birds, m_Volume: 0.6}}}]");
    const AudioSource& wood = Get<AudioSource>("Wood/Sound : Birds");

    RunSeconds(1);
    // One second is half of a two-second cross-fade: the sea is down from 1 to 0.5 and the wood up
    // from 0 to half of its 0.6. After 2.2 seconds only the wood's ambiance is left.
    EXPECT_NEAR(sea->Volume(), 0.5F, 0.04F);
    EXPECT_NEAR(wood.Volume(), 0.3F, 0.04F);
    RunSeconds(1.2F);
    EXPECT_FLOAT_EQ(wood.Volume(), 0.6F);
    EXPECT_EQ(GetScenes().FindAll<SoundAmbiance>().size(), 1U);
}

}  // namespace
}  // namespace VEXO::Castellune
