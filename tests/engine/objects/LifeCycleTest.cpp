/*
 * Checks the order in which objects are created, enabled, started, disabled and destroyed, and
 * what copying, reparenting and scene parents do to links, placement and services. Probe
 * components note their hooks, and Notes returns the notes and clears them, so a bare call to it
 * discards those of the setup. The last two tests need no scene and cover how events and queries
 * raise their handlers.
 */
#include "engine/objects/Instantiate.h"
#include "engine/storage/Preferences.h"
#include "engine/support/Probe.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class LifeCycleTest : public ProbeTest {};

TEST_F(LifeCycleTest, CreatesAndEnablesOneAfterTheOtherThenStartsAll)
{
    // First has the creation order -1 and so precedes A, although it is listed last. Shy hides
    // itself while being created and is therefore neither enabled nor started. A throws, which
    // must not keep the others from their hooks.
    LoadScene(R"(
objects:
  - { name: A, components: { Probe: { throws: true } } }
  - { name: Shy, components: { Probe: { hidesItself: true } } }
  - { name: Asleep, active: false, components: { Probe: {} } }
  - { name: First, components: { Probe: { creationOrder: -1 } } }
)");
    EXPECT_THAT(Notes(), ElementsAre("First created", "First enabled", "A created", "A enabled", "Shy created",
                                     "First started", "A started"));
    EXPECT_TRUE(TakeError("probe failed"));

    // An object that loads inactive is not even created until it is first activated.
    ObjectAt("Asleep").SetActive(true);
    RunFrames(2);
    EXPECT_THAT(Notes(), ElementsAre("Asleep created", "Asleep enabled", "Asleep started"));
}

TEST_F(LifeCycleTest, UnloadingRunsEveryHookBeforeAnythingIsGone)
{
    Scene& scene = LoadScene(R"(
objects:
  - { name: A, components: { Probe: {} } }
  - { name: B, components: { Probe: { friend: ../A } } }
)");
    const Handle<Probe> probe = &Get<Probe>("A");
    // The map is read again after the probe is gone, so a handle's hash and equality must not
    // depend on a living target.
    const std::unordered_map<Handle<Probe>, int> keyed{{probe, 7}};
    Notes();

    GetScenes().Unload(scene);
    EXPECT_THAT(Notes(), IsEmpty()) << "it waits for the frame boundary";
    RunFrames();

    // B still reaches its friend in its last hook, though A's last hook has already run. So no
    // object may be freed until every hook is done.
    EXPECT_THAT(Notes(), ElementsAre("A disabled", "B disabled", "A destroyed", "B destroyed with its friend"));
    EXPECT_FALSE(probe);
    EXPECT_THROW(probe->Add(1), MissingReferenceError);
    EXPECT_EQ(keyed.at(probe), 7);
}

/// Leaves its last words in the store, as a saver does.
struct Farewell : Component {
    static void Describe(TypeBuilder<Farewell>& type) { type.Base<Component>(); }
    void OnApplicationQuit() override { GetPreferences().Set("farewell", "quit"); }
    // Appends to what the quit hook stored, so the final text proves the order of the two hooks.
    void OnDestroyed() override { GetPreferences().Set("farewell", GetPreferences().Get("farewell") + ", destroyed"); }
};

TEST_F(LifeCycleTest, QuittingRunsTheQuitHooksThenTheLastHooksThenWritesTheStore)
{
    Register<Farewell>("Farewell");
    LoadScene("objects: [{ name: A, components: { Probe: {}, Farewell: {} } }]");
    Notes();

    Runtime::Current().Quit();
    EXPECT_THAT(Notes(), ElementsAre("A quit", "A disabled", "A destroyed"));
    // What is read back after the crash must have been written by Quit, and after the last hooks
    // at that.
    Crash();
    EXPECT_EQ(GetPreferences().Get("farewell"), "quit, destroyed");
}

TEST_F(LifeCycleTest, DestroyingWaitsForTheFrameEndUnlessAskedAndIsHarmlessTwice)
{
    LoadScene("objects: [{ name: Later, components: { Probe: {} } }, { name: Now, components: { Probe: {} } }]");
    const Handle<SceneObject> later = &ObjectAt("Later");
    SceneObject& now = ObjectAt("Now");
    Notes();

    // Asking twice queues the object twice at most in name: its hooks run once, at the end of the
    // frame.
    Destroy(later);
    Destroy(later);
    DestroyNow(&now);
    DestroyNow(&now);
    EXPECT_THAT(Notes(), ElementsAre("Now disabled", "Now destroyed"));
    EXPECT_TRUE(later);

    RunFrames();
    EXPECT_THAT(Notes(), ElementsAre("Later disabled", "Later destroyed"));
}

TEST_F(LifeCycleTest, ACopyLinksWithinItselfAndLeavesSubscriptionsBehind)
{
    LoadScene(R"(
objects:
  - { name: Outside, components: { Probe: {} } }
  - name: Original
    active: false
    components: { Probe: { friend: Child, onPoke: [{ target: Child, method: Add }] } }
    children: [{ name: Child, components: { Probe: { friend: /Outside } } }]
)");
    const Handle<Probe> original = &Get<Probe>("Original");
    // This handler was added by code and must stay with the original, whereas the call listed in
    // the scene text is copied.
    original->onPoke.Add(original, [](int) { ADD_FAILURE() << "a subscription was copied"; });
    Notes();

    Probe& copy = Instantiate(original);
    // The copied call targets the copy's own child, whose number becomes 5 while the original's
    // child stays at 0. The link to Outside leads out of the copied tree and is kept as it is.
    copy.onPoke.Raise(5);

    EXPECT_THAT(Notes(), IsEmpty());
    EXPECT_EQ(copy.other->object().Parent(), &copy.object());
    EXPECT_EQ(copy.other->other, &Get<Probe>("Outside"));
    EXPECT_EQ(copy.other->number, 5);
    EXPECT_EQ(original->other->number, 0);
}

TEST_F(LifeCycleTest, ReparentingKeepsThePlacementAndSurvivesScaleZero)
{
    LoadScene(R"(
objects:
  - { name: Turned, position: [1, 1], rotation: 90, scale: 2 }
  - { name: Flat, scale: 0 }
  - { name: Thing, position: [3, 1] }
)");
    SceneObject& thing = ObjectAt("Thing");

    // Thing lies (2, 0) from Turned. Turning that back by 90 degrees gives (0, -2), and halving it
    // for the scale of 2 gives the local position (0, -1).
    thing.SetParent(&ObjectAt("Turned"));
    EXPECT_TRUE(Approximately(thing.transform().Position(), {3, 1, 0}));
    EXPECT_TRUE(Approximately(thing.transform().LocalPosition(), {0, -1, 0}));
    EXPECT_EQ(thing.transform().WorldScale(), Vec3(1));

    // Under a scale of zero no local scale can keep the world scale, so the local 0.5 is left
    // alone instead of being divided by zero. The position collapses to Flat's origin and stays
    // there after leaving.
    thing.SetParent(&ObjectAt("Flat"));
    thing.SetParent(nullptr);
    EXPECT_EQ(thing.transform().LocalScale(), Vec3(0.5F));
    EXPECT_EQ(thing.transform().Position(), Vec3(0));
}

struct Needy : Installer {
    static void Describe(TypeBuilder<Needy>& type)
    {
        // The same component can supply the journal and need it, so one type plays both parts in
        // the test below.
        type.Base<Installer>().Field("binds", &Needy::binds).Inject(&Needy::journal);
    }
    void InstallBindings(Container& container) override
    {
        if (binds) {
            container.BindLazy<Journal>();
        }
    }

    bool binds = false;
    Handle<Journal> journal;
};

TEST_F(LifeCycleTest, AScenesServicesReachOnlyItselfAndTheScenesThatNameIt)
{
    Register<Needy>("Needy");
    LoadScene("objects: [{ name: System, components: { Needy: { binds: true } } }]", "World");
    // Chunk names World as its parent and so shares its journal. Other names no parent and gets an
    // error instead.
    LoadScene("{ parent: World, objects: [{ name: Chunk, components: { Needy: {} } }] }", "Chunk");
    LoadScene("objects: [{ name: Stranger, components: { Needy: {} } }]", "Other");

    EXPECT_TRUE(Get<Needy>("Chunk").journal);
    EXPECT_EQ(Get<Needy>("Chunk").journal, Get<Needy>("System").journal);
    EXPECT_TRUE(TakeError("Journal for Needy in Other/Stranger"));
}

TEST(EventTest, RaisesOverASnapshotAndForgetsDeadOwners)
{
    Query<int> query;
    auto owner = std::make_unique<Object>();
    // The first handler clears the query while it is being raised, yet the second still answers,
    // because the raise goes over a snapshot. The third is skipped as its owner is dead, so the
    // last answer is 2. The next raise finds no handler and returns nothing.
    query.Add(nullptr, [&] {
        query.Clear();
        return 1;
    });
    query.Add(nullptr, [] { return 2; });
    query.Add(owner.get(), [] { return 3; });
    owner.reset();

    EXPECT_EQ(query.Raise(), 2);
    EXPECT_EQ(query.Raise(), std::nullopt);
}

TEST(EventTest, AHandlerMayRaiseItAgainAndAddingOnceReplacesTheOwnersHandler)
{
    Event<int> event;
    const auto owner = std::make_unique<Object>();
    std::vector<int> seen;
    EXPECT_FALSE(event.HasSubscribers());
    event.AddOnce(owner.get(), [&seen](int depth) { seen.push_back(-depth); });
    // The same owner adds again, which replaces the handler above. If both stayed, each raise
    // would push two entries.
    event.AddOnce(owner.get(), [&](int depth) {
        seen.push_back(depth);
        if (depth < 2) {
            // Raising 0 leads to 1 and then 2, where the condition stops it, so the nested raises
            // give 0, 1, 2.
            event.Raise(depth + 1);
        }
    });
    EXPECT_TRUE(event.HasSubscribers());

    event.Raise(0);
    EXPECT_THAT(seen, ElementsAre(0, 1, 2));
    event.Remove(owner.get());
    EXPECT_FALSE(event.HasSubscribers());
}

}  // namespace
}  // namespace engine
