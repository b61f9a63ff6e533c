/*
 * Loads small scenes through the scene system and watches the transition screen, the list of
 * loaded scenes and whether input gets through. A load goes from the queue through the intro of
 * the screen, the swap of scenes and the outro, and IsBusy() covers that whole way. Tests stop it
 * at a chosen point with a routine that waits for a flag or by withholding activation, then let it
 * go and call Settle(). The fixture starts with scene A loaded and nothing under way.
 */
#include "engine/input/Raycaster.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "shell/scenes/SceneLoader.h"
#include "shell/scenes/SceneSystem.h"
#include "shell/scenes/SceneTransition.h"
#include "shell/scenes/SceneTransitioner.h"
#include "support/ShellTest.h"

namespace VEXO {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using State = SceneTransitioner::State;

class SceneLoading : public ShellTest {
protected:
    // An object has the same name as its scene, so TakesInput() can find it by the scene name. The
    // canvas and raycaster are there to be blocked during a load.
    SceneLoading()
    {
        for (const std::string name : {"A", "B", "C"}) {
            WriteContent("scenes/" + name + ".yaml",
                         "objects: [{name: " + name + ", components: {Canvas: {}, CanvasRaycaster: {}}}]");
        }
        System().LoadScene("A");
        Settle();
    }

    static SceneSystem& System() { return Resolve<SceneSystem>(); }
    static SceneTransitioner* Screen() { return System().GetComponentInChildren<SceneTransitioner>(); }
    // A failed ASSERT leaves this helper and not the calling test, which runs on with the failure
    // recorded.
    void Settle()
    {
        ASSERT_TRUE(RunUntil([] { return !System().IsBusy(); }));
    }
    // Input can be stopped in two places, at the raycaster and through a canvas group, so both
    // have to let it through.
    bool TakesInput(const char* scene)
    {
        return Get<Raycaster>(scene).IsEnabled() && CanvasGroup::AllowsInteraction(ObjectAt(scene));
    }
    static std::vector<std::string> Loaded()
    {
        std::vector<std::string> names;
        for (const Scene* scene : GetScenes().Loaded()) {
            names.push_back(scene->Name());
        }
        return names;
    }

    // The fields are pasted into a one-line mapping, so they must be valid there. The table takes
    // effect for loads started afterwards and is returned for tests that query it directly.
    Asset<SceneTransitionSettings> UseTable(const std::string& fields)
    {
        WriteContent("TestTable.yaml", "{type: SceneTransitionSettings, " + fields + "}");
        return Resolve<SceneSystem::Settings>().transitionSettings =
                   GetResources().Load<SceneTransitionSettings>("TestTable");
    }
};

// Takes the pointer by value, so the flag lives as long as the waiting routine even if the test
// has ended.
Routine Linger(std::shared_ptr<bool> mayEnd)
{
    co_await Until([mayEnd] { return *mayEnd; });
}

TEST_F(SceneLoading, SwapsScenesBehindTheScreenWithInputBlocked)
{
    const auto mayEnd = std::make_shared<bool>(false);
    // The routine holds the load between the intro and the swap, so the state behind the closed
    // screen can be inspected for as long as needed.
    const auto load = System().LoadSceneAsync("B").OnIntroComplete([mayEnd] { return Linger(mayEnd); });
    RunSeconds(3);
    ASSERT_NE(Screen(), nullptr);
    EXPECT_EQ(Screen()->TransitionerState(), State::IntroComplete);
    EXPECT_EQ(Screen()->FromScene(), "A");
    EXPECT_FALSE(TakesInput("A"));

    *mayEnd = true;
    // The load counts as done once B is in, while the screen is still on its way out. Input
    // therefore stays blocked until Settle().
    ASSERT_TRUE(RunUntil([&] { return load.IsDone(); }));
    EXPECT_THAT(Loaded(), ElementsAre("B"));
    EXPECT_FALSE(TakesInput("B"));

    Settle();
    EXPECT_EQ(Screen(), nullptr);
    EXPECT_TRUE(TakesInput("B"));
    EXPECT_EQ(CountLogged("MemoryInfo:  LoadSceneAsyncCoroutine : End Process\n -"), 1);
}

TEST_F(SceneLoading, TheScreenStaysUntilEveryQueuedSceneIsIn)
{
    UseTable("transitions: [{to: B, transition: transitions/Night}]");
    System().LoadSceneAdditiveAsync("B");
    // Long enough for the first load to be under way and too short for it to end, so C joins while
    // the screen is up.
    RunSeconds(0.2F);
    const auto mayEnd = std::make_shared<bool>(false);
    System().LoadSceneAdditiveAsync("C").OnIntroComplete([mayEnd] { return Linger(mayEnd); });
    RunSeconds(3);
    ASSERT_NE(Screen(), nullptr);
    // B has left the queue, and C is held back by its routine.
    EXPECT_THAT(System().LoadingQueue(), ElementsAre("C"));

    *mayEnd = true;
    // A few frames bring C in without giving the outro time to finish.
    RunFrames(4);
    EXPECT_THAT(Loaded(), ElementsAre("A", "B", "C"));
    EXPECT_FALSE(TakesInput("A")) << "the load that ends first must not release it";
    Settle();
    EXPECT_TRUE(TakesInput("A"));
}

TEST_F(SceneLoading, UnloadsAllButTheActiveSceneFirstWhenAsked)
{
    // Without a screen nothing blocks the input, which is checked while the load is still pending.
    Resolve<SceneSystem::Settings>().transitionsEnabled = false;
    System().LoadSceneAdditive("B");
    auto load = System().LoadSceneAdditiveAsync("C").UnloadNonActiveBeforeLoad(true);
    // Holding back C leaves a moment in which B must already be gone. Unloading after the load
    // would show B here.
    load.SetAllowSceneActivation(false);
    RunSeconds(1);
    EXPECT_THAT(Loaded(), ElementsAre("A"));
    EXPECT_TRUE(TakesInput("A"));

    load.SetAllowSceneActivation(true);
    Settle();
    EXPECT_THAT(Loaded(), ElementsAre("A", "C"));
}

TEST_F(SceneLoading, ALoadThatCannotBeDoneEndsAndLeavesInputFree)
{
    WriteContent("scenes/Faulty.yaml", "objects: [{name: X, components: {NoSuchType: {}}}]");
    // A scene that does not exist, one that breaks while being built, and one that is asked for
    // twice.
    const std::pair<const char*, const char*> cases[] = {
        {"Nowhere", "Scene Nowhere does not exist"}, {"Faulty", "NoSuchType"}, {"B", "Scene B already loading"}};
    for (const auto& [scene, message] : cases) {
        if (scene == std::string("B")) {
            // The first request is sound and goes on; it is the second one, made below, that has
            // to fail.
            System().LoadSceneAdditiveAsync("B");
        }
        const auto load = System().LoadSceneAdditiveAsync(scene);
        Settle();

        EXPECT_TRUE(load.IsDone() && load.HasFailed()) << scene;
        EXPECT_TRUE(TakeError(message));
        EXPECT_TRUE(TakesInput("A"));
    }
    System().LoadSceneAdditive("Faulty");
    // The synchronous call refuses a scene that is already loading by throwing at once, whereas
    // the asynchronous one reports it through its handle and the log.
    EXPECT_THROW(System().LoadScene("Faulty"), ArgumentError);
    Settle();
    EXPECT_TRUE(TakeError("NoSuchType"));
}

TEST_F(SceneLoading, ALoadCancelledAtAnyMomentLoadsNothingAndLeavesInputFree)
{
    // Cancels one frame later in each round, until a load is finished before its cancel. So the
    // steps of a load are tried one after another, and the limit of 100 ends the loop if B never
    // arrives.
    for (int frames = 0; !System().IsLoaded("B"); ++frames) {
        ASSERT_LT(frames, 100);
        auto load = System().LoadSceneAdditiveAsync("B");
        RunFrames(frames);
        // Has to be read before the cancel: a scene that was in by then stays, and the load has
        // not failed.
        const bool wasIn = System().IsLoaded("B");
        load.Cancel();
        Settle();

        EXPECT_EQ(System().IsLoaded("B"), wasIn) << frames;
        EXPECT_EQ(load.HasFailed(), !wasIn) << frames;
        EXPECT_TRUE(TakesInput("A")) << frames;
    }
}

TEST_F(SceneLoading, GoesWithoutAScreenWhenItsTemplateIsMissing)
{
    UseTable("fallbackTransition: {type: SceneTransition, transitioner: Resources/Lost.prefab}");
    System().LoadSceneAsync("B");
    Settle();

    EXPECT_TRUE(TakeError("no transitioner found"));
    EXPECT_TRUE(TakesInput("B"));
}

TEST_F(SceneLoading, TheFirstMatchingRowChoosesTheTransition)
{
    // From A to B the first row wins over the more exact second one, as order decides. From C to B
    // the third row matches and names no transition, which means none and not the fallback. The
    // small a matches no row, since case counts.
    const auto table = UseTable(R"(fallbackTransition: {type: SceneTransition, transitioner: Resources/fallback},
        transitions: [{from: A, transition: {type: SceneTransition, transitioner: Art/Resources/UI/Fade.prefab}},
                      {from: A, to: B, transition: transitions/Night}, {to: B}])");

    // The resources path is what follows the Resources folder, without the extension:
    // Art/Resources/UI/Fade.prefab becomes UI/Fade.
    EXPECT_EQ(table->GetTransition("A", "B")->ResourcesPath(), "UI/Fade");
    EXPECT_EQ(table->GetTransition("C", "B"), nullptr);
    EXPECT_EQ(table->GetTransition("a", "C")->ResourcesPath(), "fallback");
}

TEST_F(SceneLoading, AScreenCanShowProgressAndWaitForTheUser)
{
    // The machine leaves In when the user is to be asked and leaves Ask on Outro. Its two events
    // tell the transitioner when intro and outro are over.
    WriteContent("Ask.yaml", R"(
components:
  Text: {}
  SceneTransitioner: { animator: ., progressText: . }
  Animator:
    machine:
      type: AnimationMachine
      parameters: { Outro: trigger, OutroUserConfirmation: trigger }
      states:
        In: { events: { 0.1: IntroComplete }, transitions: [{ to: Ask, when: OutroUserConfirmation }] }
        Ask: { transitions: [{ to: Out, when: Outro }] }
        Out: { events: { 0.1: OutroComplete } }
)");
    UseTable("fallbackTransition: {type: SceneTransition, transitioner: Resources/Ask, outroMode: UserConfirmation}");
    const auto load = System().LoadSceneAsync("B");
    RunSeconds(3);
    ASSERT_NE(Screen(), nullptr);
    // 99.4 percent is shown as the whole number 99.
    Screen()->SetProgress(0.994F);
    EXPECT_EQ(Screen()->GetComponent<Text>()->GetText(), "99");
    // The routine runs up to its first wait at once, so the text can be checked without a frame in
    // between.
    StartRoutine(Screen()->Loading(load));
    EXPECT_EQ(Screen()->GetComponent<Text>()->GetText(), "100");

    // The screen waits in Ask until this call; without it Settle() would run out of time.
    Screen()->OutroUserConfirm();
    Settle();
}

TEST_F(SceneLoading, RemembersOneSceneFewerThanItsCapacityAndNoneTwiceInARow)
{
    Resolve<SceneSystem::Settings>().historyCapacity = 4;
    for (const char* scene : {"B", "C", "C", "B"}) {
        System().LoadScene(scene);
        Settle();
    }
    // The visits are A, B, C, C, B. The repeated C counts once, which leaves four, and a capacity
    // of 4 keeps the last three.
    EXPECT_THAT(System().History(), ElementsAre("B", "C", "B"));
}

TEST_F(SceneLoading, ALoaderBindsItsSubSceneUntilThatHasLoaded)
{
    // The loader brings in B on awake and offers C as the scene to be resolved by whoever asks for
    // a SceneField.
    LoadScene(R"(objects: [{name: Loader, components:
                     {SceneLoader: {loadOnAwake: true, scene: B, mode: Additive, subSceneInjection: C}}}])");
    Settle();
    EXPECT_EQ(Resolve<SceneField>().SceneName(), "C");

    Get<SceneLoader>("Loader").UnloadScene();
    System().LoadSceneAdditive("C");
    Settle();
    EXPECT_THAT(Loaded(), ElementsAre("A", "Test", "C"));
    // Once C has loaded the binding is gone, so asking again is an error and does not return the
    // old name.
    EXPECT_THROW(Resolve<SceneField>(), MissingReferenceError);

    Get<SceneLoader>("Loader").LoadPreviousScene();
    Settle();
    EXPECT_THAT(Loaded(), ElementsAre("C"));
    EXPECT_THAT(System().LoadingQueue(), IsEmpty());
}

TEST_F(SceneLoading, ALoaderWhoseModeNamesNeitherWayIsRefusedWithItsPlace)
{
    // The message leads to the scene, the object and the field, so a wrong number in content can
    // be found without a debugger.
    EXPECT_THAT([&] { LoadScene("objects: [{name: Loader, components: {SceneLoader: {scene: B, mode: 7}}}]"); },
                testing::ThrowsMessage<ContentError>(
                    testing::HasSubstr("in Test/Loader: mode: 7 is not the number of any of: Single=0 Additive=1")));
}

}  // namespace
}  // namespace VEXO
