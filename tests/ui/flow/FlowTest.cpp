/*
 * Drives menu flows through screens that end when the test hands them a trigger, then checks which
 * screen is active. The fixture writes one set of small screens and one file of state machines,
 * sound and faulty alike, and a test picks a machine by name. A test loads a scene whose
 * controller puts the screens under the object "Flow", sends triggers one at a time, and compares
 * the names of the active screens. Faulty graphs are judged by the error they report and by no
 * screen being made.
 */
#include "engine/content/Resources.h"
#include "engine/reflection/TypeBuilder.h"
#include "support/EngineTest.h"
#include "ui/flow/FlowController.h"
#include "ui/flow/StateMachine.h"

namespace {

using namespace VEXO;
using namespace VEXO::IntroMenu::Flow;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

/// Lasts until the test gives it a trigger.
struct ToldScreen : Component, IRunnable {
    static void Describe(TypeBuilder<ToldScreen>& type) { type.Base<Component>(); }

    // Waits for `told` to be filled, then hands it to the handler as the trigger that ends this
    // state.
    Routine Run(Handle<ITriggerHandler> handler) override
    {
        co_await Until([this] { return !told.empty(); });
        // The exchange empties `told` as it is read. A screen that is entered a second time, as
        // Open is after a failed gate, would otherwise end at once by its old trigger.
        handler->SetTriggerRequested(std::exchange(told, {}));
    }

    // Empty means that no trigger has been given yet, so an empty trigger cannot be sent.
    std::string told;
};

// Holds the content and helpers that the tests share. The usual order is Load, then Follow for
// each trigger, with Shown to look without moving.
class MenuFlow : public EngineTest {
protected:
    MenuFlow()
    {
        // The screens below name this component in their content, so the type has to be known
        // before any of them is loaded.
        Register<ToldScreen>("ToldScreen");
        // These five differ in name alone. The objects made from them carry the name of the
        // screen, not of the state, and Shown relies on that.
        for (const char* screen : {"Open", "Other", "Locked", "AlsoLocked", "Gate"}) {
            WriteContent(fmt::format("screens/{}.yaml", screen), "components: { ToldScreen: {} }");
        }
        // With no component there is no routine to wait for a trigger, which is what the tests of
        // passing a trigger on need.
        WriteContent("screens/Idle.yaml", "components: {}");
        // A machine begins at the first of its `states`, so the order of a list matters: Outer
        // opens on Other, and Middle leads through Inner to Open. From Blank on, most machines
        // carry one deliberate fault, such as the null entry `~` in Holed. They can share a file
        // with the sound ones because a graph is checked when it is used, not when the file is
        // written.
        WriteContent("flow.yaml", R"(
assets:
  Root:
    type: StateMachine
    stateParentGate: ./Gate
    states: [./Open, ./Other, ./Locked, ./AlsoLocked, ./Idle, ./Middle]
    links: [{ trigger: quit, target: ./End }]
  Open:
    type: State
    data: "@screens/Open"
    links:
      - { trigger: lock, target: ./Locked }
      - { trigger: quit, target: ./Other }
      - { trigger: pass, target: ./Idle }
      - { trigger: nowhere }
      - { trigger: gate, target: ./Gate }
  Idle: { type: State, data: "@screens/Idle", links: [{ trigger: pass, target: ./Other }] }
  Other: { type: State, data: "@screens/Other", links: [{ trigger: dive, target: ./Middle }] }
  Locked:
    type: State
    data: "@screens/Locked"
    parentalGateNeeded: true
    links: [{ trigger: on, target: ./AlsoLocked }, { trigger: up, target: ./End }]
  AlsoLocked: { type: State, data: "@screens/AlsoLocked", parentalGateNeeded: true, links: [{ trigger: on, target: ./Open }] }
  Gate: { type: StateParentGate, data: "@screens/Gate" }
  End: { type: StateEnd }
  Outer:
    type: StateMachine
    stateParentGate: ./Gate
    states: [./Other, ./Middle, ./Idle, ./AlsoLocked]
    links: [{ trigger: up, target: ./End }]
  Middle: { type: StateMachine, states: [./Inner], links: [{ trigger: up, target: ./End }] }
  Inner: { type: StateMachine, states: [./Open, ./Locked] }
  Blank: { type: State }
  Faulty: { type: StateMachine, stateParentGate: ./Gate, states: [./Blank] }
  Gappy: { type: StateMachine, stateParentGate: ./Gate, states: [./Open, ./Holed] }
  Holed: { type: StateMachine, states: [./Other, ~] }
  Gateless: { type: StateMachine, states: [./Open] }
  Selfish: { type: StateMachine, stateParentGate: ./Gate, states: [./Selfish, ./Open] }
  Wrapper: { type: StateMachine, stateParentGate: ./Gate, states: [./Open, ./Ping] }
  Ping: { type: StateMachine, states: [./Pong], links: [{ trigger: ping, target: ./Open }] }
  Pong: { type: StateMachine, states: [./Other, ./Ping] }
  Hollow: { type: StateMachine, stateParentGate: ./Gate, states: [./Open, ./Empty] }
  Empty: { type: StateMachine, states: [] }
  Bare: { type: StateMachine, stateParentGate: ./Gate }
  Shared: { type: StateMachine, stateParentGate: ./Gate, states: [./Door, ./Pair] }
  Pair: { type: StateMachine, states: [./Hall, ./Door] }
  Door: { type: State, data: "@screens/Open", links: [{ trigger: quit, target: ./Hall }] }
  Hall: { type: State, data: "@screens/Other" }
  Linked: { type: StateMachine, stateParentGate: ./Gate, states: [./Hop] }
  Hop: { type: State, data: "@screens/Open", links: [{ trigger: in, target: ./Empty }] }
  LinkedFull: { type: StateMachine, stateParentGate: ./Gate, states: [./Other] }
  Nest: { type: StateMachine, stateParentGate: ./Gate, states: [./Sub] }
  Sub: { type: StateMachine, states: [./Made] }
  Made: { type: State, data: "@screens/Open", links: [{ trigger: made, target: ./End }] }
  Spin: { type: StateMachine, stateParentGate: ./Gate, states: [./Go, ./Hush, ./Still] }
  Go: { type: State, data: "@screens/Open", links: [{ trigger: go, target: ./Hush }] }
  Hush: { type: State, data: "@screens/Idle", links: [{ trigger: go, target: ./Still }] }
  Still: { type: State, data: "@screens/Idle", links: [{ trigger: go, target: ./Hush }] }
  Drop: { type: StateMachine, stateParentGate: ./Gate, states: [./Quiet, ./Mute] }
  Quiet: { type: State, data: "@screens/Open", links: [{ trigger: off, target: ./Mute }] }
  Mute: { type: State, data: "@screens/Idle" }
)");
    }

    static StateMachine& Machine(const std::string& name = "Root")
    {
        return *GetResources().Load<StateMachine>("flow/" + name);
    }

    // Puts a controller for the named machine into a new scene. With `autoStart` false nothing is
    // shown until the test starts the machine itself.
    FlowController& Load(const char* machine = "Root", bool autoStart = true)
    {
        // Doubled braces are literal ones to fmt, and the bool is written as true or false, which
        // suits the content format. The container "." is the Flow object itself, so the screens
        // become its children.
        LoadScene(
            fmt::format("objects: [{{ name: Flow, components: {{ FlowController: {{ flow: flow/{}, "
                        "flowContainer: ., autoStart: {} }} }} }}]",
                        machine, autoStart));
        auto& controller = Get<FlowController>("Flow");
        // Added after the scene is loaded, so an end reported during loading would not be counted.
        controller.OnFlowEnded.Add(nullptr, [this] { ++endings; });
        return controller;
    }

    /// The names of the active screens, run together.
    std::string Shown()
    {
        std::string names;
        for (const SceneObject* screen : ObjectAt("Flow").Children()) {
            names += screen->IsActiveSelf() ? screen->name : "";
        }
        return names;
    }

    /// Ends the shown screen with a trigger, and tells what is shown then.
    std::string Follow(const char* trigger)
    {
        Get<ToldScreen>("Flow/" + Shown()).told = trigger;
        RunFrames();
        return Shown();
    }

    int endings = 0;
};

TEST_F(MenuFlow, TheGateIsAskedOnceForEachStayAmongTheLockedScreens)
{
    Load();
    ASSERT_EQ(Shown(), "Open");
    // Each step starts from the screen the last one reached. Going from Locked to AlsoLocked asks
    // nothing, but once Open has been shown the next "lock" meets the gate again.
    const std::pair<const char*, const char*> steps[] = {
        {"lock", "Gate"},     {GateFailTrigger, "Open"},
        {"lock", "Gate"},     {GateSuccessTrigger, "Locked"},
        {"on", "AlsoLocked"}, {"on", "Open"},
        {"lock", "Gate"},
    };
    for (const auto& [trigger, expected] : steps) {
        // An assertion that stops the test, because after a wrong screen the following triggers
        // would go to the wrong place.
        ASSERT_EQ(Follow(trigger), expected) << "after " << trigger;
    }
}

TEST_F(MenuFlow, EachScreenIsLeftOnceAndTheGateOnlyAfterTheNextIsUp)
{
    Load();
    std::vector<std::string> events;
    // Open has been entered by now, so its own "+Open" is not among the events.
    for (const SceneObject* screen : ObjectAt("Flow").Children()) {
        auto& handler = *screen->GetComponent<StateHandler>();
        handler.OnEnter.Add(nullptr, [&events, screen] { events.push_back("+" + screen->name); });
        handler.OnExit.Add(nullptr, [&events, screen] { events.push_back("-" + screen->name); });
    }
    Follow("lock");
    Follow(GateSuccessTrigger);
    EXPECT_THAT(events, ElementsAre("-Open", "+Gate", "+Locked", "-Gate"));
}

TEST_F(MenuFlow, TheMachinesOwnLinkWinsAndTheEndIsReportedOnce)
{
    Load();
    // Open links "quit" to Other and Root links it to End. An empty result shows that Root's link
    // was taken.
    EXPECT_EQ(Follow("quit"), "");
    // Further frames give a repeated report the chance to be counted.
    RunFrames(5);
    EXPECT_EQ(endings, 1);
}

TEST_F(MenuFlow, AScreenThatNothingDrivesPassesThePreviousTriggerOn)
{
    Load();
    // "pass" leads from Open to Idle, which has no routine, so the same "pass" is applied to
    // Idle's link and Other is reached.
    EXPECT_EQ(Follow("pass"), "Other");
}

TEST_F(MenuFlow, ItStartsOnceWhenAskedAndAfreshInTheNextScene)
{
    // Held across both scenes, so that the second load meets the machine that the first one left
    // at Locked, with its gate passed.
    const Asset<StateMachine> keptLoaded = &Machine();
    FlowController& controller = Load("Root", false);
    RunFrames(2);
    EXPECT_EQ(Shown(), "");
    controller.StartStateMachine();
    Follow("lock");
    Follow(GateSuccessTrigger);
    // A start while the flow is running must change nothing; a restart would show Open.
    controller.StartStateMachine();
    EXPECT_EQ(Shown(), "Locked");

    GetScenes().Unload(*controller.object().GetScene());
    RunFrames(2);
    Load();
    EXPECT_EQ(Shown(), "Open");
    EXPECT_EQ(Follow("lock"), "Gate");
}

TEST_F(MenuFlow, AGateBeforeTheStartAsksAgainWhenItIsClosed)
{
    FlowController& controller = Load("Root", false);
    EXPECT_THROW(Machine().StartStateMachineAt("Nobody", controller), InvalidOperationError);
    Machine().StartStateMachineAt("Locked", controller);
    // There is no earlier screen to go back to, so a failed gate leads to the gate again.
    EXPECT_EQ(Follow(GateFailTrigger), "Gate");
    EXPECT_EQ(Follow(GateSuccessTrigger), "Locked");
}

TEST_F(MenuFlow, TheRootsGateGuardsMachinesAtAnyDepth)
{
    Load("Outer");
    // "dive" enters Middle, whose one state is Inner, whose first state is Open. Neither machine
    // names a gate, so the one asked for Locked below is Outer's.
    EXPECT_EQ(Follow("dive"), "Open");
    EXPECT_EQ(Follow("lock"), "Gate");
    EXPECT_EQ(Follow(GateFailTrigger), "Open");
    Follow("lock");
    EXPECT_EQ(Follow(GateSuccessTrigger), "Locked");
    // Locked, Middle and Outer all link "up" to End, yet the end is counted once.
    EXPECT_EQ(Follow("up"), "");
    EXPECT_EQ(endings, 1);
    EXPECT_THAT(Machine("Outer").Triggers(), testing::IsSupersetOf({"up", "dive", "lock", "on"}));
}

TEST_F(MenuFlow, AFaultyGraphNamesItsFaultAndKeepsTheScreen)
{
    Load();
    const StateBase& open = *Machine().Current();
    // Triggers are matched by case: "lock" is a link of Open, "Lock" is not. The other two links
    // exist, but one has no target and the other leads to a gate, which is no state to navigate
    // to.
    const std::pair<const char*, const char*> faults[] = {
        {"Lock", R"(Trigger "Lock" does not existe in the current state "Open".)"},
        {"nowhere", "has the unknow type"},
        {"gate", "State Gate has the unknow type StateParentGate."},
    };
    for (const auto& fault : faults) {
        EXPECT_THAT([&] { open[fault.first]; }, ThrowsMessage<FlowException>(HasSubstr(fault.second)));
    }
    EXPECT_THROW(Machine()["Lock"], ArgumentOutOfRangeError);

    EXPECT_EQ(Follow("Lock"), "Open");
    EXPECT_TRUE(TakeError(R"(StateMachine "Root" nor in any of its curent node. Cannot navigate!)"));
}

TEST_F(MenuFlow, AStateThatTwoMachinesHoldHasOneScreen)
{
    Load("Shared");
    std::vector<std::string> screens;
    for (const SceneObject* screen : ObjectAt("Flow").Children()) {
        screens.push_back(screen->name);
    }
    // Door is held by both Shared and Pair, yet its screen Open appears once.
    EXPECT_THAT(screens, ElementsAre("Open", "Other", "Gate"));
    EXPECT_EQ(Shown(), "Open");
    EXPECT_EQ(Follow("quit"), "Other");
}

TEST_F(MenuFlow, AStateWithoutAScreenIsRefused)
{
    // The error comes without a start, so the missing data is found while the controller is set
    // up.
    Load("Faulty", false);
    EXPECT_TRUE(TakeError("State Blank have no data."));
}

TEST_F(MenuFlow, AGapOrALoopInAGraphIsToldByTheMachinesNameAndNothingIsShown)
{
    const struct {
        const char* flow;
        const char* error;
    } cases[] = {
        {"flow/Gappy", R"(The StateMachine "Holed" has an empty entry at 1 of its states.)"},
        {"flow/Gateless", R"(The StateMachine "Gateless" has no stateParentGate.)"},
        {"~", "no flow found in Gap2/Flow"},
        {"flow/Selfish", R"(The StateMachine "Selfish" is among its own states.)"},
        {"flow/Wrapper", R"(The StateMachine "Pong" is among its own states, through "Ping".)"},
        {"flow/Hollow", R"(The StateMachine "Empty" has no state.)"},
        {"flow/Bare", R"(The StateMachine "Bare" has no state.)"},
        {"flow/Linked", R"(The link "in" of "Hop" leads to "Empty", which is among the states of no machine of the )"
                        R"(StateMachine "Linked", and so has no screen.)"},
        {"flow/LinkedFull", R"(The link "dive" of "Other" leads to "Middle", which is among the states of no machine)"},
        {"flow/Nest", R"(The StateMachine "Sub" ends by "made", for which neither it nor the StateMachine "Nest", )"
                      R"(which holds it, has a link.)"},
        {"flow/Spin", R"(The states "Hush", "Still" of the StateMachine "Spin" pass "go" round among themselves, )"
                      R"(and none of their screens has a routine that waits.)"},
        {"flow/Drop", R"(The state "Mute" has no routine, and passes on "off", for which neither it nor the )"
                      R"(StateMachine "Drop" has a link.)"},
    };
    int scene = 0;
    for (const auto& c : cases) {
        const std::string name = fmt::format("Gap{}", scene++);
        LoadScene(fmt::format(
                      "objects: [{{ name: Flow, components: {{ FlowController: {{ flow: {}, flowContainer: . }} }} }}]",
                      c.flow),
                  name);
        RunFrames(2);
        EXPECT_TRUE(TakeError(c.error)) << c.flow;
        EXPECT_TRUE(GetScenes().Find(name)->Find("Flow")->Children().empty()) << c.flow;
    }
    // Listing triggers steps over the gap in Holed and still finds Other's "dive", though starting
    // Holed throws.
    EXPECT_THAT(Machine("Gappy").Triggers(), testing::Contains("dive"));
    EXPECT_THROW(Machine("Holed").StartSubStateMachine(false), FlowException);
    // Ping holds Pong, which holds Ping again. The listing still ends, with Ping's own trigger
    // first and no repeats.
    EXPECT_THAT(Machine("Ping").Triggers(), ElementsAre("ping", "dive"));
    const auto state = [](const char* name) {
        return GetResources().Load<StateBase>(fmt::format("flow/{}", name)).get();
    };
    // Nested machines are replaced by the plain states inside them, so Ping and Pong do not appear
    // themselves.
    EXPECT_THAT(Machine("Wrapper").GetStateBaseEnumerable(), ElementsAre(state("Open"), state("Other")));
    EXPECT_THROW(Machine("Selfish").StartSubStateMachine(false), FlowException);
}

}  // namespace
