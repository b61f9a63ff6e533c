/*
 * Follows the game from its first scene to the scene in which it comes to rest, and checks that
 * the services and other kept objects are created exactly once on the way. Most tests start with
 * the services already up, enter a scene by name and let Settle wait for any onward jump.
 * Profiles, their slots and the build environment decide where the game goes next. The loader
 * tests write small templates and scenes of their own, while the last suite starts with nothing
 * alive and tries each entry scene in turn.
 */
#include "app/CastelluneSettings.h"
#include "app/Game.h"
#include "core/screen/ScreenOrientationManager.h"
#include "engine/objects/Instantiate.h"
#include "engine/platform/Device.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "services/dumps/DataPersistenceDumper.h"
#include "shell/boot/BuildEnv.h"
#include "shell/profiles/ProfileManager.h"
#include "support/ShellTest.h"
#include "world/worlds/World.h"

namespace VEXO::Castellune {
namespace {

using testing::ElementsAre;

class Boot : public ShellTest {
protected:
    /// Stand-ins for the scenes that the shell only leads to.
    Boot()
    {
        for (const char* scene : {"Intro", "Story", "WorldSystem"}) {
            WriteContent(fmt::format("scenes/{}.yaml", scene), "objects: []");
        }
    }

    static ProfileManager& Profiles() { return Resolve<ProfileManager>(); }
    // The button is looked up within the Home scene, so that scene must be loaded when this is
    // called.
    static Button& Play() { return *GetScenes().Find("Home")->Find("Screen/Play")->GetComponent<Button>(); }

    /// The scene in which the game comes to rest.
    std::string Settle()
    {
        // The first frames give the scene time to ask for another; without them the system could
        // still look idle and the wait would end too soon.
        RunFrames(2);
        EXPECT_TRUE(RunUntil([] { return !Resolve<SceneSystem>().IsBusy(); }));
        return GetScenes().Active().Name();
    }
    std::string Enter(const std::string& scene)
    {
        GetScenes().Load(scene);
        return Settle();
    }
};

TEST_F(Boot, StartsWithTheIntroUntilThereIsAProfile)
{
    EXPECT_EQ(Enter("StartUp"), "Intro");
    EXPECT_EQ(Profiles().ProfileCount(), 0U);

    Profiles().CreateProfile("Ada");
    // The profile has to come back from storage, as the restart ends everything that was alive.
    // With it the same start leads to Home instead of the intro.
    Restart();
    StartServices();
    EXPECT_EQ(Enter("StartUp"), "Home");
    EXPECT_THAT(Get<Text>("Screen/Version").GetText(), testing::MatchesRegex(R"([0-9.]+ \([0-9]+\))"));
}

TEST_F(Boot, PlayShowsEachChildTheStoryOnceHoweverOftenItIsTapped)
{
    Profiles().CreateProfile("Ada");
    Profiles().CreateProfile("Ben");
    Profiles().DestroyProfile("Ben");

    // The first visit leads to the story and stores that it was shown, so the second goes straight
    // to the world.
    for (const char* expected : {"Story", "WorldSystem"}) {
        Enter("Home");
        Play().onClick.Raise();
        // The second tap comes before the first has led anywhere. The history below has one entry
        // per visit, which shows that it starts no second load.
        Play().onClick.Raise();
        EXPECT_EQ(Settle(), expected);
    }
    EXPECT_THAT(Resolve<SceneSystem>().History(), ElementsAre("Home", "Story", "Home", "WorldSystem"));
    EXPECT_EQ(Resolve<IDataStorage>().GetString(Profiles()[0].InternalKeyPrefix(0) + "firstLaunch"),
              R"({"firstLaunch":false})");
}

TEST_F(Boot, PlaySelectsTheFirstSlotOfAProfileThatHasNoneSelected)
{
    Profile& ada = Profiles().CreateProfile("Ada", 2);
    // A slot is added before the first is removed, so that the profile still has one for Play to
    // select.
    ada.AddSaveSlot();
    ada.RemoveSaveSlotAt(0);

    Enter("Home");
    Play().onClick.Raise();
    EXPECT_EQ(Settle(), "Story");
}

TEST_F(Boot, HomeUndoesWhatADemoSetEvenWithoutAVersion)
{
    Profiles().CreateProfile("Ada");
    // An empty environment has no version, and Home must still undo the demo's settings and leave
    // its version text blank.
    WriteContent("BuildEnv.json", "{}");
    BuildEnv::Refresh();
    auto& world = Resolve<WorldSystemSettings>();
    world.startWorld = GetResources().Create<World>();
    world.autoLoadWorldChunkIndex = 3;

    LoadScene("objects: [{name: Demo, components: {Text: {}, DemoInstaller: {versionText: .}}}]");
    EXPECT_FALSE(Resolve<SaveSystem::Settings>().enabled);
    EXPECT_TRUE(Resolve<InventorySystemSettings>().debugMode);
    // The demo leaves the chunk index alone, so it is still 3 here and only Home sets it back to
    // 0.
    EXPECT_EQ(world.autoLoadWorldChunkIndex, 3);
    EXPECT_TRUE(Get<SettingsInstaller>("Persistent/Settings")
                    .MasterSettings()
                    .As<CastelluneSettings>()
                    ->saveSystemSettings.enabled)
        << "only the copy changes";

    Enter("Home");
    EXPECT_TRUE(Resolve<SaveSystem::Settings>().enabled);
    EXPECT_FALSE(Resolve<InventorySystemSettings>().debugMode);
    EXPECT_EQ(world.autoLoadWorld, world.startWorld);
    EXPECT_EQ(world.autoLoadWorldChunkIndex, 0);
    EXPECT_EQ(Get<Text>("Screen/Version").GetText(), "");
}

TEST_F(Boot, ARestoredBackupIsReadAgainOnlyWhileHomeIsOpen)
{
    Profiles().CreateProfile("Ada");
    auto& dumper = Resolve<DataPersistenceDumper>();
    // The dump is taken before Ben exists, so a profile count of 1 after loading it shows that the
    // list was read again.
    const DataPersistenceDumper::DataDumped onlyAda = dumper.DumpData("ada");
    Profiles().CreateProfile("Ben");

    Enter("Home");
    dumper.LoadData(onlyAda, true);
    EXPECT_EQ(Profiles().ProfileCount(), 1U);

    // Ben is added once more so that the same dump would again change the count if anything
    // reacted to it.
    Profiles().CreateProfile("Ben");
    Enter("Intro");
    dumper.LoadData(onlyAda, true);
    EXPECT_EQ(Profiles().ProfileCount(), 2U) << "the home scene has gone, and with it its handler";
}

TEST_F(Boot, TheBuildEnvironmentGivesAnyValueAsText)
{
    WriteContent("BuildEnv.json", R"({"BUILD_NUMBER": 42, "BUILD_VERSION": null})");
    BuildEnv::Refresh();

    // A number comes back as its digits and null as an empty text, but a key that is absent
    // throws.
    EXPECT_EQ(BuildEnv::Instance().GetBuildNumber(), "42");
    EXPECT_EQ(BuildEnv::Instance().GetBuildVersion(), "");
    EXPECT_THROW(BuildEnv::Instance().GetBuildProductId(), KeyNotFoundError);
}

TEST_F(Boot, ALoaderCopiesItsTemplateOnlyWhileNoCopyLives)
{
    WriteContent("Keeper.yaml", "tag: kept");
    WriteContent("scenes/Booting.yaml", R"(
objects:
  - { name: First, components: { BootLoader: { m_PrefabToInstantiate: "@Keeper", m_KeepAlive: true } } }
  - { name: Second, components: { BootLoader: { m_PrefabToInstantiate: "@Keeper" } } }
  - { name: Empty, components: { BootLoader: {} } }
)");
    Enter("Booting");
    // The handle notices if the copy is destroyed, so it can show that the second visit kept this
    // very object.
    const Handle first = &ObjectAt("Keeper");
    Enter("Booting");
    // All three loaders have removed themselves: the one that copied, the one that found a copy
    // alive, and the one without a template.
    EXPECT_THAT(GetScenes().Active().Roots(), testing::IsEmpty());
    ASSERT_TRUE(first);

    // Once the living copy is gone, the next loader must create a new one; having copied the
    // template before does not count.
    DestroyNow(first);
    EXPECT_THROW(ObjectAt("Keeper"), MissingReferenceError);
    Enter("Booting");
    EXPECT_NO_THROW(ObjectAt("Keeper"));
}

TEST_F(Boot, ALoaderThatMissesTheInstallActsWhenItIsCreated)
{
    WriteContent("Keeper.yaml", "tag: kept");
    WriteContent("Booter.yaml",
                 R"(components: { BootLoader: { m_PrefabToInstantiate: "@Keeper", m_KeepAlive: true } })");
    Scene& scene = LoadScene(R"(objects: [{ name: Later, active: false, children: [{ template: Booter }] }])");
    EXPECT_TRUE(scene.Find("Later/Booter")->IsAlive()) << "an inactive loader waits";

    const auto& booter = *GetResources().Load<SceneObject>("Booter");
    // This loader is not part of a scene being loaded, so it has to act on its own when it is
    // created. The check for Keeper comes before any frame is run, so the copy must exist as soon
    // as Instantiate returns.
    const Handle copied = &Instantiate(&booter, &scene.Top());
    const SceneObject* kept = GetScenes().Persistent().Find("Keeper");
    ASSERT_NE(kept, nullptr) << "a loader copied at run time copies its template";
    // Two more loaders now come to life, one by activation and one by copying. Both must find the
    // living Keeper, leave it alone and remove themselves.
    scene.Find("Later")->SetActive(true);
    Instantiate(&booter, &scene.Top());
    RunFrames();

    EXPECT_FALSE(copied);
    EXPECT_THAT(scene.Roots(), ElementsAre(scene.Find("Later")));
    EXPECT_TRUE(scene.Find("Later")->Children().empty());
    EXPECT_EQ(std::ranges::count(GetScenes().Persistent().Roots(), std::string("Keeper"), &SceneObject::name), 1);
    EXPECT_EQ(kept->tag, "kept");
}

TEST_F(Boot, ATemplateThatBootsItselfIsCopiedOnce)
{
    // Writes a template whose child is a loader for another template. The doubled braces are how
    // fmt writes a single one.
    const auto booting = [this](const char* name, const char* child, const char* copied) {
        WriteContent(fmt::format("{}.yaml", name),
                     fmt::format("children: [{{ name: {}, components: {{ BootLoader: {{ m_PrefabToInstantiate: "
                                 "\"@{}\", m_KeepAlive: true }} }} }}]",
                                 child, copied));
    };
    // Looper loads itself, while Ping and Pong load each other. Without the check for a living
    // copy, each copy's loader would make the next and never stop.
    booting("Looper", "Again", "Looper");
    booting("Ping", "Serve", "Pong");
    booting("Pong", "Return", "Ping");
    WriteContent("scenes/Looping.yaml", R"(
objects:
  - { name: Loop, components: { BootLoader: { m_PrefabToInstantiate: "@Looper", m_KeepAlive: true } } }
  - { name: Rally, components: { BootLoader: { m_PrefabToInstantiate: "@Ping", m_KeepAlive: true } } }
)");
    Enter("Looping");
    for (const char* name : {"Looper", "Ping", "Pong"}) {
        const auto& roots = GetScenes().Persistent().Roots();
        ASSERT_EQ(std::ranges::count(roots, std::string(name), &SceneObject::name), 1) << name;
    }
    EXPECT_TRUE(GetScenes().Persistent().Find("Looper")->Children().empty()) << "the loader inside has gone";
}

/// Starts as the program does, with nothing alive until the first scene's boot object brings the services up.
class FirstScene : public EngineTest {
protected:
    // Lists the living copies of the services, which are the roots named Persistent. The list of
    // roots is copied first, so filtering it does not touch the scene.
    static std::vector<SceneObject*> Copies()
    {
        std::vector<SceneObject*> copies = GetScenes().Persistent().Roots();
        std::erase_if(copies, [](const SceneObject* root) { return root->name != "Persistent"; });
        return copies;
    }
};

TEST_F(FirstScene, AnyOneBringsUpTheServicesOnceAndTurnsTheScreenToLandscape)
{
    // A child is needed to start in the world; the intro has made none.
    const std::pair<const char*, const char*> starts[] = {
        {"StartUp", "Intro"},
        {"Home", "Home"},
        {"Intro", "Intro"},
        {"Story", "Story"},
        {"Profiles", "Profiles"},
        {"ScMenu", "Home"},
        {"WorldSystem", "WorldSystem"},
    };
    // Each round begins with nothing alive and starts in a different scene. StartUp has to come
    // first, since it leads to the intro only while there is no profile.
    for (const auto& [first, settled] : starts) {
        Restart();
        ASSERT_TRUE(Copies().empty());
        StartGame(first);
        RunFrames(3);
        const ScreenRotation& rotation = GetDevice().rotation;
        // Services are resolved through the persistent scene's own container, because this suite
        // brings none up beforehand.
        ASSERT_TRUE(RunUntil([] { return !GetScenes().Persistent().GetContainer().Resolve<SceneSystem>().IsBusy(); }));
        EXPECT_EQ(GetScenes().Active().Name(), settled) << first;
        EXPECT_EQ(Copies().size(), 1U) << first;
        EXPECT_EQ(GetScenes().FindAll<ScreenOrientationManager>().size(), 1U) << first;
        EXPECT_EQ(rotation.Facing(), ScreenOrientation::LandscapeLeft) << first;
        EXPECT_TRUE(rotation.allowLandscapeRight && !rotation.allowPortrait && !rotation.allowPortraitUpsideDown)
            << first;
        auto& profiles = GetScenes().Persistent().GetContainer().Resolve<ProfileManager>();
        // The child made in the first round is kept in storage across the restarts, so later
        // rounds find it and create no other.
        if (profiles.ProfileCount() == 0) {
            profiles.CreateProfile("Ada");
        }
    }

    // The game from the last round is still running. Opening the parents' corner beside it must
    // leave this same object as the only copy, which comparing pointers proves.
    const SceneObject* services = Copies().front();
    GetScenes().Load("ParentCorner", LoadSceneMode::Additive);
    RunFrames(3);
    const ScreenRotation& rotation = GetDevice().rotation;
    EXPECT_THAT(Copies(), ElementsAre(services));
    // The corner lets the screen turn freely instead of holding it to one side, but portrait stays
    // excluded.
    EXPECT_EQ(rotation.Orientation(), ScreenOrientation::AutoRotation);
    EXPECT_FALSE(rotation.allowPortrait) << "the parents' corner is landscape too";
}

}  // namespace
}  // namespace VEXO::Castellune
