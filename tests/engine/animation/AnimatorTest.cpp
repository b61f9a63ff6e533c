/*
 * Plays animation machines on small scenes and checks the values, states, events and errors that
 * come out. Load writes a machine as YAML, places two figures that share it and runs one frame;
 * the tests then set parameters, step on with Tenths and read the state of the first figure and
 * its child Body. Lamp offers fields to animate and a method for events to call, while Diary notes
 * what a state tells its behaviour. The curve test needs no scene, and the last test plays
 * machines loaded from animation/views.
 */
#include "engine/animation/AnimationMachine.h"
#include "engine/animation/Animator.h"
#include "engine/content/Resources.h"
#include "engine/content/Yaml.h"
#include "engine/ui/CanvasGroup.h"
#include "support/EngineTest.h"

using namespace engine;
using testing::ElementsAre;

namespace {

// Times here are sums of 0.1F steps, which are not exact, so values read from curves are compared
// within this margin.
constexpr float Close = 0.001F;

struct Lamp : Component {
    static void Describe(TypeBuilder<Lamp>& type)
    {
        type.Base<Component>().Field("color", &Lamp::color).Field("text", &Lamp::text).Method("Hear", &Lamp::Hear);
    }
    void Hear(const std::string& word)
    {
        heard.push_back(word);
        if (word == "vanish") {
            // Destroys the object that owns this Lamp while its own method is still running, so no
            // statement that touches a member may follow.
            DestroyNow(&object());
        }
    }

    Color color = Color::White();
    Asset<TextAsset> text;
    std::vector<std::string> heard;
};

// The three calls go through Note, so lines holds them in the order in which the animator made
// them.
struct Diary : StateBehaviour {
    static void Describe(TypeBuilder<Diary>& type) { type.Base<StateBehaviour>().Field("title", &Diary::title); }
    void OnStateEnter(Animator&, const StateInfo& state) override { Note("enter", state); }
    void OnStateUpdate(Animator&, const StateInfo& state) override { Note("update", state); }
    void OnStateExit(Animator&, const StateInfo& state) override { Note("exit", state); }
    void Note(const char* what, const StateInfo& state)
    {
        // One decimal hides the rounding of summed frame times: 0.1 s into a state of 0.2 s reads
        // "0.5 of 0.2s".
        lines.push_back(fmt::format("{} {:.1f} of {:.1f}s", what, state.normalizedTime, state.length));
    }

    std::string title;
    std::vector<std::string> lines;
};

class AnimatorTest : public EngineTest {
protected:
    AnimatorTest()
    {
        // The YAML finds the types by these strings, so they must be registered before Load runs.
        Register<Lamp>("AnimatedLamp");
        Register<Diary>("StateDiary");
    }

    /// Two figures share the machine; the first is the one to watch. Their first frame has run.
    void Load(const std::string& machine)
    {
        WriteContent("Machine.yaml", "type: AnimationMachine\n" + machine);
        WriteContent("Figure.yaml", R"(
components: { Animator: { machine: Machine }, AnimatedLamp: {} }
children: [{ name: Body, position: [1, 2], components: { AnimatedLamp: {} } }])");
        LoadScene("objects: [{ name: One, template: Figure }, { name: Two, template: Figure }]");
        animator = &Get<Animator>("One");
        body = &ObjectAt("One/Body").transform();
        // This frame enters the first state at time 0, so a Tenths(2) after Load leaves it at 0.2
        // s.
        Tenths(1);
    }
    void Tenths(int count) { RunFrames(count, 0.1F); }
    std::string State() const { return std::string(animator->CurrentState().name); }

    // Handles rather than references, since one test destroys the figure and then asks the handle
    // whether it is gone.
    Handle<Animator> animator;
    Handle<Transform> body;
};

TEST(CurveTest, EasesBetweenKeysAndWrapsOutsideThem)
{
    // A key without a word eases smoothly: at 0.25 it gives 3 * 0.0625 - 2 * 0.015625 = 0.15625.
    // In squares the time, so 0.5 gives 0.25, and Out mirrors that to 0.75. Keys may come out of
    // order, an empty curve gives 0, and the last value holds unless the curve wraps. Loop over 1
    // to 2 reads 0.25 as 1.25; PingPong turns back at 2 and reads 2.25 as 1.75.
    const struct {
        const char* curve;
        float time;
        float value;
    } cases[] = {
        {"{}", 1, 0},
        {"{ 1 Linear: 4, 0: 2 }", 0.25F, 2.5F},
        {"{ 0: 0, 1: 1 }", 0.25F, 0.15625F},
        {"{ 0: 0, 1 In: 1 }", 0.5F, 0.25F},
        {"{ 0: 0, 1 Out: 1 }", 0.5F, 0.75F},
        {"{ 0: 0, 1 Overshoot: 1 }", 0.58F, 1.1F},
        {"{ 0: 0, 1 Step: 1 }", 0.99F, 0},
        {"{ 1: 3, 2: 5 }", 9, 5},
        {"{ 1: 0, 2 Linear: 1, wrap: Loop }", 0.25F, 0.25F},
        {"{ 1: 0, 2 Linear: 1, wrap: PingPong }", 2.25F, 0.75F},
    };
    for (const auto& c : cases) {
        // Each curve is written out and read again first, so a key, an easing or a wrap lost on
        // the way would show as a wrong value.
        const auto copy = DecodeAs<Curve>(Encode(DecodeAs<Curve>(ParseYaml(c.curve, "Curve"))));
        EXPECT_NEAR(copy.Evaluate(c.time), c.value, Close) << c.curve;
    }
}

TEST_F(AnimatorTest, MovesOnlyWhatItNamesAndGivesItBack)
{
    WriteContent("Word.txt", "word");
    Load(R"(
states:
  Busy:
    curves:
      Body:position.y +: { 0: 0, 0.4 Linear: 4 }
      Body:rotation: { 0: 0, 0.4 Linear: 180 }
      Body:color.a: { 0: 1, 0.4 Linear: 0 }
      AnimatedLamp.color: { 0: "#000000", 0.4 Linear: "#FF0000" }
      Body:text: { 0: ~, 0.1: Word }
      Body:active: { 0: true, 0.3: false }
    transitions: [{ to: Idle }]
  Idle: {})");
    Lamp& lamp = Get<Lamp>("One/Body");
    // Set after the machine has begun: no curve names Body's x or its green, so both must come
    // through untouched.
    body->SetLocalPosition({7, 2, 0});
    lamp.color.g = 0.0F;
    // Brings Busy to 0.2 s, half of 0.4: y is 2 + 2, the rotation 90 degrees, alpha 0.5, and text
    // has held Word since 0.1 s.
    Tenths(2);
    EXPECT_TRUE(Approximately(body->LocalPosition(), {7, 4, 0}));
    EXPECT_NEAR(body->LocalAngles().z, 90, Close);
    EXPECT_EQ(lamp.color, (Color{1, 0, 1, 0.5F}));
    EXPECT_EQ(Get<Lamp>("One").color, (Color{0.5F, 0, 0, 1}));
    EXPECT_EQ(lamp.text->text, "word");
    // The key at 0.3 s switches Body off. The animator sits on the parent, so it goes on running.
    Tenths(1);
    EXPECT_FALSE(body->object().IsActiveSelf());

    // At 0.4 s Busy has reached its end and takes its transition, which has no condition. Idle has
    // no curves, so what Busy drove returns to its values from before.
    Tenths(1);
    EXPECT_EQ(State(), "Idle");
    EXPECT_TRUE(Approximately(body->LocalPosition(), {7, 2, 0}));
    EXPECT_EQ(lamp.color.a, 1.0F);
    EXPECT_FALSE(lamp.text);
    EXPECT_TRUE(body->object().IsActiveSelf());
}

TEST_F(AnimatorTest, TakesTransitionsByConditionsAndTime)
{
    Load(R"(
parameters: { Happy: false, Speed: 1, Jump: trigger, Faint: false }
states:
  Idle: { transitions: [{ to: Run, when: Happy and Speed > 2 }, { to: Jump, when: Jump }] }
  Run: { length: 0.4, loop: true, transitions: [{ to: Idle, when: not Happy, at: 0.5 }] }
  Jump: { length: 0.2, transitions: [{ to: Idle }] }
  Faint: { length: 1 }
any: [{ to: Faint, when: Faint }])");
    animator->SetBool("Happy", true);
    // Speed is still 1, so Happy alone does not leave Idle.
    Tenths(3);
    EXPECT_EQ(State(), "Idle");
    animator->SetFloat("Speed", 3);
    // The first of these frames enters Run at 0 and the others bring it to 0.3 s. Its exit lies at
    // 0.5 of 0.4 s, thus at 0.2 s and, one round later, at 0.6 s.
    Tenths(4);
    animator->SetBool("Happy", false);
    animator->SetTrigger("Jump");
    // Two frames reach 0.5 s, between the two exits, so Run stays although Happy is now false. Run
    // has no transition for Jump, and the trigger remains set.
    Tenths(2);
    EXPECT_EQ(State(), "Run") << "it has missed this round's exit";
    // At 0.6 s Run leaves for Idle, and the next frame finds the trigger and goes on to Jump.
    Tenths(2);
    EXPECT_EQ(State(), "Jump") << "the trigger waited";
    // Jump is over after 0.2 s; were the trigger still set, the third frame would enter it again.
    Tenths(3);
    EXPECT_EQ(State(), "Idle") << "and is used up";

    animator->SetBool("Faint", true);
    // One frame enters Faint and twenty more make 2 s, which is 2.0 lengths of 1 s, as the time
    // runs on past the end. The condition stays true throughout; entering Faint again on each
    // frame would keep the time near 0.
    Tenths(21);
    EXPECT_NEAR(animator->CurrentState().normalizedTime, 2.0F, Close) << "entered only once";
    // The machine is shared, but the parameters belong to each animator.
    EXPECT_EQ(Get<Animator>("Two").CurrentState().name, "Idle");
}

TEST_F(AnimatorTest, FadesFromWhereItIsAndLayersAddUp)
{
    Load(R"(
parameters: { up: false }
states:
  Down: { transitions: [{ to: Up, when: up, fade: 0.4 }] }
  Up: { curves: { Body:position.y: 10 }, transitions: [{ to: Down, when: not up, fade: 0.2 }] }
layers:
  - states: { Lift: { curves: { Body:position.y +: 100 } } })");
    // Body starts at y 2, and the second layer adds 100 to what the first one yields.
    EXPECT_NEAR(body->LocalPosition().y, 102, Close);
    animator->SetBool("up", true);
    // Two frames are half of the 0.4 s fade: 2 + 0.5 * (10 - 2) = 6, plus 100.
    Tenths(2);
    EXPECT_NEAR(body->LocalPosition().y, 106, Close);
    animator->SetBool("up", false);
    // The new fade starts from the 6 reached so far, not from 10: after half of 0.2 s, y is half
    // way from 6 to 2, thus 4. Down has no curve, so it leads back to the original 2.
    Tenths(1);
    EXPECT_NEAR(body->LocalPosition().y, 104, Close);
    Tenths(2);
    EXPECT_NEAR(body->LocalPosition().y, 102, Close);
}

TEST_F(AnimatorTest, SendsEachEventOnceARoundAndSurvivesItsOwnEnd)
{
    Load(R"(
parameters: { Go: trigger }
states:
  Tick: { loop: true, events: { 0: Hear start, 0.15: "Body:Hear middle", 0.2: Hear end }, transitions: [{ to: Go, when: Go }] }
  Go: { events: { 0: Hear vanish, 0.1: Hear late }, curves: { Body:scale: 2 } })");
    // Tick is as long as its last event, 0.2 s. The frame in Load sent start; these reach 0.1, 0.2
    // and 0.3 s, so middle at 0.15 falls between two frames and is still sent, and the new round
    // brings a second start.
    Tenths(3);
    EXPECT_THAT(Get<Lamp>("One").heard, ElementsAre("start", "end", "start"));
    EXPECT_THAT(Get<Lamp>("One/Body").heard, ElementsAre("middle"));
    animator->SetTrigger("Go");
    // Entering Go sends vanish, which destroys the figure in the midst of its own animation, with
    // the event late and the scale curve still to come.
    Tenths(3);
    EXPECT_FALSE(animator);
}

TEST_F(AnimatorTest, BehavioursAreItsOwnAndAlwaysSeeTheirExit)
{
    Load(R"(
parameters: { Move: trigger, Speed: 2 }
states:
  Idle: { transitions: [{ to: Move, when: Move }] }
  Move: { length: 0.4, speed: Speed, behaviours: [{ type: StateDiary, title: Trip }], transitions: [{ to: Idle }] })");
    // Taken before Move is first entered: the behaviour exists from the start and stays the same
    // object through the test.
    Diary& diary = *animator->GetBehaviour<Diary>();
    animator->SetTrigger("Move");
    // Speed is 2, so the 0.4 s of Move pass in 0.2 s. These frames enter at 0.0 and update at 0.5.
    Tenths(2);
    // A disabled animator keeps its place: five frames add no line, and afterwards the state goes
    // on from 0.5 to 1.0 and exits.
    animator->SetEnabled(false);
    Tenths(5);
    animator->SetEnabled(true);
    Tenths(2);
    EXPECT_EQ(diary.title, "Trip");
    EXPECT_THAT(diary.lines,
                ElementsAre("enter 0.0 of 0.2s", "update 0.5 of 0.2s", "update 1.0 of 0.2s", "exit 1.0 of 0.2s"));
    EXPECT_TRUE(Get<Animator>("Two").GetBehaviour<Diary>()->lines.empty());

    animator->SetTrigger("Move");
    Tenths(2);
    // Deactivating the object, unlike disabling the component, ends the state: the exit comes at
    // once, without a frame, and on return the machine begins again at Idle.
    animator->object().SetActive(false);
    EXPECT_EQ(diary.lines.back(), "exit 0.5 of 0.2s");
    animator->object().SetActive(true);
    Tenths(1);
    EXPECT_EQ(State(), "Idle");
}

TEST_F(AnimatorTest, NamesTheFaultsOfAMachine)
{
    const std::pair<const char*, const char*> cases[] = {
        {"states: {}", "needs a state"},
        {"states: { A: { transitions: [{ to: B }] } }", "no state \"B\""},
        {"states: { A: { transitions: [{ to: A, when: Glad }] } }", "no parameter \"Glad\""},
        {"states: { A: { curves: { scale: { soon: 1 } } } }", "\"soon\" is not the time"},
    };
    int number = 0;
    for (const auto& [text, fault] : cases) {
        // Each case has a path of its own, which the message must name along with the fault.
        const std::string path = fmt::format("Faulty{}", ++number);
        WriteContent(path + ".yaml", fmt::format("type: AnimationMachine\n{}", text));
        EXPECT_THAT([&] { GetResources().Load<AnimationMachine>(path); },
                    testing::ThrowsMessage<ContentError>(AllOf(testing::HasSubstr(fault), testing::HasSubstr(path))));
    }

    // An object that a curve cannot find is logged rather than thrown, and the Body curve beside
    // it still works.
    Load("states: { A: { curves: { Tail:scale: 2, Body:scale: 3 } } }");
    EXPECT_TRUE(TakeError("One/Tail"));
    TakeError("Two/Tail");
    EXPECT_EQ(body->LocalScale().x, 3.0F);
}

TEST_F(AnimatorTest, TheViewMachinesTakeNoTapsUnlessVisible)
{
    // The object is scaled by 2, so a machine that ended on an absolute scale of 1 would fail the
    // last check.
    for (const std::string name : {"Fade", "Pop"}) {
        LoadScene(fmt::format("objects: [{{ name: {0}, scale: 2, components: {{ CanvasGroup: {{}}, "
                              "Animator: {{ machine: animation/views/{0} }} }} }}]",
                              name),
                  name);
        const CanvasGroup& group = Get<CanvasGroup>(name);
        for (const bool visible : {false, true, false, true}) {
            Get<Animator>(name).SetBool("visible", visible);
            // Taps must follow the parameter at once, while alpha is checked only after the state
            // has run its length.
            RunFrames();
            EXPECT_EQ(group.BlocksRaycasts(), visible) << name;
            RunSeconds(Get<Animator>(name).CurrentState().length + FrameTime);
            EXPECT_EQ(group.Alpha(), visible ? 1.0F : 0.0F) << name;
        }
        EXPECT_EQ(group.transform().LocalScale(), Vec3(2)) << name;
    }
}

}  // namespace
