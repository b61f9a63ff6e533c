/*
 * Plays the world-system scene in a running shell and checks where the child ends up, what is
 * counted and what is refused. The fixture writes four small chunk scenes and a profile. A test
 * then presses play, travels by request or by a way, and reads the open chunks, the context's
 * counters or the logged errors. Loading takes frames, so state is read after settling. Progress
 * outlives a restart, after which the services must be started before play is pressed again.
 */
#include <fmt/format.h>

#include "board/interactors/BoardPieceInteractor.h"
#include "services/analytics/AnalyticsManager.h"
#include "shell/profiles/ProfileManager.h"
#include "shell/saves/Save.h"
#include "shell/scenes/SceneSystem.h"
#include "support/ShellTest.h"
#include "world/worlds/WorldContext.h"
#include "world/worlds/WorldLoaders.h"
#include "world/worlds/WorldSystem.h"

namespace VEXO::Castellune {
namespace {

/// The game's own world-system scene over empty chunks.
class Worlds : public ShellTest {
protected:
    Worlds()
    {
        // Beach 0's exit leads on to Beach 1, whose way back leads to Beach 0 again.
        const struct {
            const char* world;
            int chunk;
            // Further entries for the object list, empty for a chunk that nothing leads out of.
            std::string ways;
        } chunks[] = {{"Beach", 0, Way("Out", "Exit", 1)},
                      {"Beach", 1, Way("Back", "ExitBack", 0)},
                      {"Forest", 0, ""},
                      {"Forest", 1, ""}};
        for (const auto& [world, chunk, ways] : chunks) {
            // Beach and 0 give scenes/Beach0.yaml with the saveGuid Beach0, the key under which
            // the tests below plant their saved entries.
            WriteContent(fmt::format("scenes/{}{}.yaml", world, chunk), fmt::format(R"(
parent: WorldSystem
objects:
  - template: chunks/Context
    components: {{ WorldContext: {{ world: worlds/{0}, chunk: {1} }}, Saver: {{ saveGuid: {0}{1} }} }}{2})",
                                                                                    world, chunk, ways));
        }
        Resolve<ProfileManager>().CreateProfile("Ada", 1);
    }

    static std::string Way(const char* name, const char* kind, int toChunk)
    {
        // Begins with its own line break, because the scene text it is appended to ends without
        // one.
        return fmt::format(
            "\n  - {{ name: {}, template: chunks/{}, components: {{ WorldLoader: {{ world: worlds/Beach, "
            "worldChunkIndex: {} }} }} }}",
            name, kind, toChunk);
    }
    static World* WorldNamed(const std::string& name) { return GetResources().Load<World>("worlds/" + name); }
    static WorldSystem& System() { return *GetScenes().FindFirst<WorldSystem>(); }
    static WorldContext& Context() { return *System().WorldContexts().at(0); }

    void Settle()
    {
        // The request needs frames to be taken up. Asked at once, the scene system could still be
        // idle and the wait would end before the load began.
        RunFrames(2);
        ASSERT_TRUE(RunUntil([] { return !Resolve<SceneSystem>().IsBusy(); }));
    }
    /// As the home scene does.
    void PressPlay()
    {
        // Set before the load, so that the world system finds both settings when its scene starts.
        Resolve<WorldSystemSettings>().autoLoad = true;
        Resolve<WorldSystemSettings>().ResetAutoWorld();
        GetScenes().Load("WorldSystem");
        Settle();
    }
    /// As the hero does who steps on it.
    void Take(std::string_view way)
    {
        StartRoutine(Get<BoardPieceInteractor>(way).OnEnter(nullptr, nullptr));
        Settle();
    }
    void Travel(const std::string& world, int chunk)
    {
        System().LoadWorld(WorldNamed(world), chunk);
        Settle();
    }
    static std::string Chunks()
    {
        // Names are joined without a separator, so a match with one name also proves that no
        // second chunk is open: two would read "Beach0Beach1". No chunk gives an empty string.
        std::string names;
        for (const WorldContext* context : System().WorldContexts()) {
            names += context->object().GetScene()->Name();
        }
        return names;
    }
};

TEST_F(Worlds, ResumeWhereEachChildWas)
{
    PressPlay();
    EXPECT_EQ(Chunks(), "Beach0");
    Travel("Forest", 1);
    EXPECT_EQ(Chunks(), "Forest1");

    Restart();
    StartServices();
    PressPlay();
    EXPECT_EQ(System().ToString(), "CurrentWorld Forest Index 1");
    EXPECT_EQ(System().InventoryPieceRequirements().size(), WorldNamed("Forest")->Chunks()[1].requiredPieces.size());
    // Goes to index 1 on purpose: had travelling written to the shared settings, the index below
    // would no longer be 0.
    Travel("Beach", 1);
    EXPECT_EQ(Resolve<WorldSystemSettings>().autoLoadWorldChunkIndex, 0) << "the shared record is left alone";
}

TEST_F(Worlds, StartOverWhenTheSavedChunkIsGone)
{
    PressPlay();
    Travel("Forest", 1);
    // Forest stays a known world but has no chunks left, so the saved index 1 points past its end.
    // Beach 0 is the one chunk that remains to start in.
    WriteContent("worlds.yaml",
                 "assets: { Beach: { type: World, chunks: [{ scene: Beach0 }] }, "
                 "Forest: { type: World }, Fortress: { type: World } }");
    Restart();
    StartServices();
    PressPlay();
    EXPECT_EQ(Chunks(), "Beach0");
}

TEST_F(Worlds, RefuseABadRequestAndChangeNothing)
{
    PressPlay();
    using testing::HasSubstr;
    using testing::ThrowsMessage;
    EXPECT_THAT([] { System().LoadWorld(nullptr, 0); }, ThrowsMessage<ArgumentError>(HasSubstr("cannot be null")));
    EXPECT_THAT([] { System().LoadWorld(WorldNamed("Beach"), 0); },
                ThrowsMessage<ArgumentError>(HasSubstr("World Beach(0) is already loaded")));
    // Forest has two chunks, so 2 is the first index past the end and -1 the last before the
    // beginning.
    for (const int index : {2, -1}) {
        EXPECT_THROW(System().LoadWorld(WorldNamed("Forest"), index), ArgumentOutOfRangeError);
        EXPECT_TRUE(TakeError(fmt::format("world.Chunks.Count: 2 <= worldChunkIndex: {}", index)));
    }
    // A load begun in spite of the exception would come through in these frames and show in the
    // checks below.
    Settle();
    EXPECT_EQ(System().ToString(), "CurrentWorld Beach Index 0");
    EXPECT_EQ(Chunks(), "Beach0");
}

TEST_F(Worlds, AdoptAChunkThatWasOpenedDirectly)
{
    GetScenes().Load("WorldSystem");
    // Additive, so that the world system's scene stays open and can take its current world from
    // the chunk that appears beside it.
    GetScenes().Load("Forest1", LoadSceneMode::Additive);
    Settle();
    EXPECT_EQ(System().ToString(), "CurrentWorld Forest Index 1");
    EXPECT_EQ(System().WorldSettings().autoLoadWorldName, "Forest");
    EXPECT_TRUE(System().InventoryPieceRequirements().empty());
}

TEST_F(Worlds, CountTheTimeInAChunkOverItsVisits)
{
    PressPlay();
    RunSeconds(10.0F);
    Context().FinishWorld();
    Travel("Beach", 1);
    RunSeconds(10.0F);
    Travel("Beach", 0);
    EXPECT_EQ(Context().Timer()->TimerID(), "Beach_0");
    // Ten seconds of the first visit, plus what settling takes. Had the ten seconds in Beach 1
    // counted too, the time would be above 20. FinishWorld alone does not set the time back.
    EXPECT_NEAR(Context().Timer()->GetElapsedTime(), 12.0F, 2.0F);
    EXPECT_EQ(Context().FinishedCount(), 1);
}

TEST_F(Worlds, CountOnFromASavedCountThatIsOutOfRange)
{
    // Opening and finishing each add one. At the largest int the counts stay put instead of
    // overflowing, and the record is sound. From -4 they begin again at zero, reach 1, and the
    // record is copied aside as damaged.
    const struct {
        const char* saved;
        int opened;
        int finished;
        bool damaged;
    } cases[] = {
        {"2147483647", 2147483647, 2147483647, false},
        {"-4", 1, 1, true},
    };
    for (const auto& c : cases) {
        Save save;
        save.SetSaveEntityData("Beach0", fmt::format(R"({{"fields":[{{"c":"WorldContext","f":"openCount","d":"{0}"}},)"
                                                     R"({{"c":"WorldContext","f":"finishedCount","d":"{0}"}}]}})",
                                                     c.saved));
        // Stored before play is pressed, because the chunk's context takes its counts from the
        // save when it opens.
        Resolve<ProfileManager>().CurrentProfile()->Store("save", save);
        PressPlay();
        Context().FinishWorld();
        EXPECT_EQ(Context().OpenCount(), c.opened) << c.saved;
        EXPECT_EQ(Context().FinishedCount(), c.finished) << c.saved;
        // Compares rather than just expects, so the first case also fails if a sound record is
        // reported as damaged.
        EXPECT_EQ(TakeError("copied to Beach0.damaged"), c.damaged) << c.saved;
        GetScenes().Unload(*GetScenes().Find("WorldSystem"));
        RunFrames();
    }
}

TEST_F(Worlds, ASavedTimeThatIsNoVisitsTimeCountsFromZeroAndIsKept)
{
    const struct {
        const char* saved;
        const char* refusal;  // Of a value that no time of a visit takes, before the setter has it.
    } cases[] = {{"-4", nullptr}, {"nan", "found nan"}, {"1e39", "too large"}, {"-inf", "found -inf"}};
    // -4 is a readable number, so no parsing message is expected for it. 1e39 is above the largest
    // float, about 3.4e38, and is turned down earlier, as are nan and -inf.
    for (const auto& c : cases) {
        Save save;
        save.SetSaveEntityData(
            "Beach0", fmt::format(R"({{"fields":[{{"c":"WorldContext","f":"elapsedTime","d":"{}"}}]}})", c.saved));
        Resolve<ProfileManager>().CurrentProfile()->Store("save", save);
        PressPlay();
        RunSeconds(0.5F);
        const float elapsed = Context().Timer()->GetElapsedTime();
        // Both comparisons are false for NaN, so a NaN that slipped through fails here too.
        EXPECT_TRUE(elapsed >= 0.0F && elapsed < 2.0F) << c.saved << " reads as " << elapsed;
        EXPECT_TRUE(TakeError("copied to Beach0.damaged")) << c.saved;
        EXPECT_TRUE(c.refusal == nullptr || TakeError(c.refusal)) << c.saved;
        GetScenes().Unload(*GetScenes().Find("WorldSystem"));
        RunFrames();
    }
}

TEST_F(Worlds, RefuseAWorldWhoseChunkHasNoSceneBeforeAnyChunkLoads)
{
    WriteContent("worlds.yaml", R"(
assets:
  Beach: { type: World, chunks: [{ scene: Beach0 }, { scene: Beach9 }] }
  Forest: { type: World, chunks: [{ scene: Forest0 }] }
  Fortress: { type: World, chunks: [] }
)");
    Restart();
    StartServices();
    PressPlay();
    // Beach0 itself exists and could have opened. Nothing opens, because one bad chunk is enough
    // to refuse the start.
    EXPECT_TRUE(TakeError("The chunk 1 of the world Beach is the scene 'Beach9', which does not exist"));
    EXPECT_EQ(Chunks(), "");
}

TEST_F(Worlds, TimeAVisitAfreshOnceTheExitEndedTheLast)
{
    PressPlay();
    RunSeconds(10.0F);
    Take("Out");
    Take("Back");
    EXPECT_EQ(Chunks(), "Beach0");
    // Without a fresh start the ten seconds of the first visit would still be in the sum.
    // Travelling by request, as in the test of several visits, keeps them.
    EXPECT_LT(Context().Timer()->GetElapsedTime(), 2.0F);
}

TEST_F(Worlds, FinishNoChunkOnTheWayBack)
{
    std::vector<std::string> finished;
    // Listens before play begins, so that no finish is missed.
    Resolve<Analytics::AnalyticsManager>().OnCustom.Add(nullptr, [&](const Object&, const auto& event) {
        if (event.eventName.ends_with(":FinishedCount")) {
            finished.push_back(event.eventName);
        }
    });
    PressPlay();
    Take("Out");
    Take("Back");
    Take("Out");
    EXPECT_EQ(Chunks(), "Beach1");
    EXPECT_EQ(Context().FinishedCount(), 0);
    // Out finishes Beach 0, Back finishes nothing, and the second Out finishes Beach 0 again: two
    // events. The size is checked as well, since Each also holds for an empty list.
    EXPECT_THAT(finished, testing::Each(testing::HasSubstr(":Beach0:")));
    EXPECT_EQ(finished.size(), 2U);
}

TEST_F(Worlds, BeginInTheChunkThatAMenuChoseRatherThanWhereTheSaveStopped)
{
    PressPlay();
    Travel("Beach", 1);
    Restart();
    StartServices();
    Resolve<WorldSystemSettings>().autoLoad = true;
    LoadScene(
        "objects: [{ name: Menu, components: { WorldInitializer: { worldSystemScene: WorldSystem, "
        "world: worlds/Forest, worldChunkIndex: 1 } } }]");
    Get<WorldInitializer>("Menu").Load();
    Settle();
    EXPECT_EQ(Chunks(), "Forest1");

    Restart();
    StartServices();
    Resolve<WorldSystemSettings>().autoLoad = true;
    GetScenes().Load("WorldSystem");
    Settle();
    // The chunk chosen in the menu has become the child's saved place, replacing the Beach 1 of
    // the first session.
    EXPECT_EQ(Chunks(), "Forest1") << "a start without a choice goes on where the child was";
}

}  // namespace
}  // namespace VEXO::Castellune
