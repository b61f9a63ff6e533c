/*
 * Drives the actions through an ActionMgr with frames of a fixed quarter second and compares what
 * they leave behind: a trace of handler calls, a shared counter, values seen in callbacks, or the
 * state of scene objects. Composite actions are filled by Of and mostly observed through Traced
 * children, while timed ones are measured by the number of frames that Finish returns. In a trace
 * each blank opens a frame, so what stands before the first blank happened while the action was
 * being added. The manager, trace, counter and target object belong to the fixture and build up
 * within a test unless it clears them.
 */
#include "engine/audio/AudioSource.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/DrawList.h"
#include "engine/graphics/Overlay.h"
#include "engine/graphics/Screen.h"
#include "engine/renderers/ParticleSystem.h"
#include "engine/renderers/SpriteRenderer.h"
#include "engine/runtime/Time.h"
#include "legacy/actions/ActionCounter.h"
#include "legacy/actions/ActionDelegate.h"
#include "legacy/actions/ActionFakeCinemaScreen.h"
#include "legacy/actions/ActionInterpolate.h"
#include "legacy/actions/ActionMgr.h"
#include "legacy/actions/ActionParallel.h"
#include "legacy/actions/ActionShowText.h"
#include "legacy/actions/ActionWait.h"
#include "legacy/actions/EffectActions.h"
#include "legacy/actions/MotionActions.h"
#include "support/EngineTest.h"
#include "support/Near.h"

namespace {

using namespace engine;
using std::make_shared;
using testing::ElementsAre;

// Linear easing lets the expected values be worked out by plain proportion.
constexpr auto Linear = InterpolateFct::Equations::Linear;

class Actions : public EngineTest {
protected:
    /// Writes "a(" at its start, "a" in each of its steps and "a)" at its end.
    ActionPtr Traced(const std::string& name, int steps = 1)
    {
        // The three closures copy this pointer, not the number, so they share one count. The start
        // handler sets it again, which makes the action usable for a second run.
        const auto left = make_shared<int>();
        const auto start = [=, this] {
            trace += name + "(";
            *left = steps;
        };
        const auto step = [=, this] {
            trace += name;
            // True means that steps remain. With steps = 2 the first call leaves 1 and goes on,
            // and the second leaves 0 and finishes.
            return --*left > 0;
        };
        return ActionDelegate::CreateAct(start, step, [=, this] { trace += name + ")"; });
    }

    // The further arguments go to the composite's constructor, such as the 3 rounds of an
    // ActionLoop.
    template <class Composite, class... Args>
    static std::shared_ptr<Composite> Of(const ActionList& children, Args... args)
    {
        auto composite = make_shared<Composite>(args...);
        for (const ActionPtr& child : children) {
            composite->AddAction(child);
        }
        return composite;
    }

    ActionPtr Increment() { return make_shared<ActionCounter>(true, counter); }

    /// Frames of a quarter second, each begun with a blank in the trace.
    void Step(int frames = 1)
    {
        for (int frame = 0; frame < frames; ++frame) {
            trace += " ";
            // The clock moves before the manager updates, so the first pass after an Add already
            // sees 0.25 s gone by.
            RunFrames(1, 0.25F);
            manager.Update();
        }
    }

    /// The number of frames that the action takes.
    int Finish(ActionPtr action)
    {
        manager.Add(std::move(action));
        int frames = 0;
        // The cap turns an action that never ends into a wrong count of 100 instead of a hang.
        // Actions already in the manager are waited for as well.
        for (; manager.GetNbAction() > 0 && frames < 100; ++frames) {
            Step();
        }
        return frames;
    }

    /// Around all that the actions draw, in screen pixels from the lower left.
    Bounds Drawn()
    {
        DrawList list;
        list.Begin(Camera::MainView(), Screen::Size(), Color::White());
        Overlay overlay(list);
        manager.OnGUI(overlay);
        // Starts from a real vertex, since an empty box at the origin would stretch the result to
        // the corner. At least one vertex must have been drawn.
        Bounds drawn{{list.Vertices().at(0).position, 0}};
        for (const Vertex& vertex : list.Vertices()) {
            drawn.Encapsulate(Vec3(vertex.position, 0));
        }
        return drawn;
    }

    ActionMgr manager;
    std::string trace;
    std::shared_ptr<ActionCounter::Counter> counter = make_shared<ActionCounter::Counter>();
    SceneObject& object = SceneObject::Create("Target");
};

TEST_F(Actions, ASeriesHandsOverWithinAFrameAndEndsItsChildrenTwice)
{
    Finish(Of<ActionSerie>({Traced("a", 2), Increment(), Increment(), Traced("b")}));
    // Frame 2 takes the last step of "a". Frame 3 ends it twice, runs both counters, then starts
    // and steps "b", and frame 4 ends "b" twice.
    EXPECT_EQ(trace, "a( a a a)a)b(b b)b)");
    EXPECT_EQ(counter->m_Value, 2);
    EXPECT_EQ(Finish(make_shared<ActionSerie>()), 1);
}

TEST_F(Actions, AParallelEndsWithItsLastChild)
{
    Finish(Of<ActionParallel>({Traced("a"), Traced("b", 2)}));
    // "a" is done after frame 1 and ends in frame 2 while "b" takes its second step. Unlike in a
    // series, each child ends once.
    EXPECT_EQ(trace, "a(b( ab a)b b)");
}

TEST_F(Actions, LoopsTakeOneRoundAFrame)
{
    EXPECT_EQ(Finish(Of<ActionLoop>({Increment(), Increment()}, 3)), 3);
    EXPECT_EQ(counter->m_Value, 6);

    const auto endless = Of<ActionSerie>({Increment()});
    endless->m_IsLooping = true;
    manager.Add(endless);
    Step(4);
    // This pass falls in the same frame as the fourth step, so it brings no fifth round: 6 + 4 =
    // 10.
    manager.Update();
    EXPECT_EQ(counter->m_Value, 10);
}

TEST_F(Actions, ARunningSeriesCanGrowAndBeCut)
{
    const auto series = Of<ActionSerie>({Traced("a")});
    manager.Add(series);
    // The series has already started "a" when these two are appended. "c" is cut before its turn
    // and leaves nothing in the trace.
    series->AddAction(Traced("b"));
    series->AddAction(Traced("c"));
    series->RemoveLastAction();
    Step(3);
    EXPECT_EQ(trace, "a( a a)a)b(b b)b)");
    EXPECT_EQ(manager.GetNbAction(), 0);
}

TEST_F(Actions, FixedStepsEmptyASeries)
{
    struct FixedCounter : ActionCounter {
        using ActionCounter::ActionCounter;
        // Lets the counter do its work in a fixed step, so that the test can go without ordinary
        // frames.
        bool FixedUpdate_LL() override { return Update_LL(); }
    };
    const auto series =
        Of<ActionSerie>({make_shared<FixedCounter>(5, counter), make_shared<FixedCounter>(false, counter)});
    series->m_IsLooping = true;
    manager.Add(series);
    manager.FixedUpdate();
    // One fixed pass runs both children: 5, then one less. The looping flag does not keep the
    // series alive here.
    EXPECT_EQ(counter->m_Value, 4);
    EXPECT_EQ(series->GetNbAction() + manager.GetNbAction(), 0);
}

TEST_F(Actions, AbortingRunsEveryHandlerOnceAndRemovesAfterTheNextPass)
{
    const auto series = Of<ActionSerie>({Traced("a", 9), Traced("b")});
    manager.Add(series);
    series->Abort();
    series->Abort();
    EXPECT_EQ(manager.GetNbAction(), 1);
    Step();
    // The first "a(" comes from adding. The abort then runs start, step and end for "a", although
    // it was already started, and for "b", which was not. The second abort writes nothing, and
    // neither does the pass after the blank.
    EXPECT_EQ(trace, "a(a(aa)b(bb) ");
    EXPECT_EQ(manager.GetNbAction(), 0);
}

TEST_F(Actions, OnlyAForcedAbortReachesFinishedChildren)
{
    // After two frames "a" has ended and "b" still runs. The plain abort skips "a", while the
    // forced one puts it through its three handlers again.
    const std::pair<void (ActionParallel::*)(), const char*> ways[] = {{&ActionParallel::Abort, "b(bb)"},
                                                                       {&ActionParallel::ForceAbort, "a(aa)b(bb)"}};
    for (const auto& [abort, expected] : ways) {
        const auto parallel = Of<ActionParallel>({Traced("a"), Traced("b", 9)});
        manager.Add(parallel);
        Step(2);
        trace.clear();
        (*parallel.*abort)();
        EXPECT_EQ(trace, expected);
    }
}

TEST_F(Actions, TheManagerEmptiesItselfInThreeWays)
{
    // Clear calls only the end handlers, RemoveAll calls none, and ToTheEnd calls all three. "b"
    // comes before "a" because PutOnTop has moved "a" behind it.
    const std::pair<void (ActionMgr::*)(), const char*> ways[] = {
        {&ActionMgr::Clear, "b)a)"}, {&ActionMgr::RemoveAll, ""}, {&ActionMgr::ToTheEnd, "b(bb)a(aa)"}};
    for (const auto& [empty, expected] : ways) {
        const ActionPtr first = Traced("a");
        manager.Add(first);
        manager.Add(Traced("b"));
        manager.PutOnTop(*first);
        trace.clear();
        (manager.*empty)();
        EXPECT_EQ(trace, expected);
        EXPECT_EQ(manager.GetNbAction(), 0);
    }
}

TEST_F(Actions, AHandlerMayClearItsManagerInMidPass)
{
    const auto replace = [this] {
        manager.Clear();
        manager.Add(Traced("n"));
    };
    // A series starts its first child as soon as it is added. With a counter there, the replacing
    // handler comes up only in the first pass, when "a" is in the manager too.
    const auto series = Of<ActionSerie>({Increment()});
    series->AddAction(replace);
    manager.Add(series);
    manager.Add(Traced("a"));
    Step(3);
    // "a" is ended in the middle of the pass without having been stepped, and "n", though started
    // in that pass, takes its step only in the next frame.
    EXPECT_EQ(trace, "a( a)n( n n)n)");
}

TEST_F(Actions, AreFoundByType)
{
    const ActionPtr idle = ActionIdle::actionIdle();
    const ActionPtr inner = Of<ActionSerie>({idle});
    const ActionPtr outer = Of<ActionSerie>({Of<ActionParallel>({inner})});
    manager.Add(make_shared<ActionLoop>());
    manager.Add(outer);
    // The type has to be exact: the loop is left out here, although it counts as a series in
    // GetLActFromType below.
    EXPECT_THAT(manager.GetActionsOfType(typeid(ActionSerie)), ElementsAre(outer));
    // The recursive search passes through the parallel, which is of another type itself, and lists
    // the outer series before the inner one.
    EXPECT_THAT(manager.GetActionsOfTypeRecursive(typeid(ActionSerie)), ElementsAre(outer, inner));
    EXPECT_EQ(manager.GetLActFromType<ActionSerie>().size(), 2U);
    EXPECT_THAT([&] { ActionMgr::Encode<ActionWait>(idle); }, testing::ThrowsMessage<Error>("Obj is not : ActionWait"));
}

TEST_F(Actions, AnInsertedActionIsBuiltWhenItIsReached)
{
    const auto build = [this](std::string name) { return Traced(name + std::to_string(counter->m_Value)); };
    manager.Add(make_shared<ActionInsertActionArg<std::string>>(build, "x"));
    // Neither adding nor clearing calls the builder, so there is no "x" action to write an end.
    manager.Clear();
    EXPECT_EQ(trace, "");

    Finish(Of<ActionSerie>({Increment(), make_shared<ActionInsertActionArg<std::string>>(build, "a")}));
    // The name "a1" shows that the builder ran after the counter. Built along with the series, the
    // action would be called "a0".
    EXPECT_EQ(trace, " a1(a1 a1) a1)a1)");
}

TEST_F(Actions, WaitsEndOnceTheirTimeHasPassed)
{
    // 0.6 s fits in three quarters of a second but not in two, and 0.3 s needs two frames.
    EXPECT_EQ(Finish(make_shared<ActionWait>(0.6F)), 3);
    EXPECT_EQ(Finish(make_shared<ActionWaitFor>(Time::Now() + 0.3F)), 2);

    const auto instant = make_shared<ActionWait>();
    instant->StartAction();
    // True means that the wait goes on: no time has passed between its start and this update.
    EXPECT_TRUE(instant->Update_LL());
}

TEST_F(Actions, InterpolationsReportEachValueAndRepeatTheLast)
{
    std::vector<float> seen;
    const auto number = make_shared<ActionInterpolate>(Linear, 0, 6, 0.6F);
    number->m_UpdateValue.Add(nullptr, [&] { seen.push_back(std::round(number->GetValue() * 10)); });
    EXPECT_EQ(Finish(number), 3);
    // 6 units in 0.6 s give 2.5, 5 and then 6, held at the end value although 0.75 s have passed.
    // The values are kept as rounded tenths to compare them exactly.
    EXPECT_THAT(seen, ElementsAre(25, 50, 60, 60));

    seen.clear();
    const auto color = make_shared<ActionInterpolateColor>(Linear, Color{}, Color{0, 6}, 0.6F);
    color->m_UpdateValue.Add(nullptr, [&] { seen.push_back(std::round(color->GetValue().g * 10)); });
    EXPECT_EQ(Finish(color), 4);
    // A colour reports its last value once more than a number does, and takes one frame longer.
    EXPECT_THAT(seen, ElementsAre(25, 50, 60, 60, 60));
    // With a duration of zero the progression is 1 from the outset.
    EXPECT_EQ(ActionInterpolate(Linear, 0, 1, 0).GetProgression(), 1);
}

TEST_F(Actions, AnInterpolationGoesOnFromWhereItWasPaused)
{
    const auto number = make_shared<ActionInterpolate>(Linear, 0, 10, 1);
    manager.Add(number);
    Step();
    number->Pause(true);
    RunSeconds(3);
    number->Pause(false);
    Step();
    // Two frames of 0.25 s count, and the 3 s of the pause do not. Had they counted, the value
    // would be 10.
    EXPECT_NEAR(number->GetValue(), 5, NearEnough);
    number->SetProgression(1);
    EXPECT_FALSE(number->Update_LL());
}

TEST_F(Actions, WhatIsAbortedStaysOnItsEndValue)
{
    SceneObject& walker = SceneObject::Create("Walker");
    const auto number = make_shared<ActionInterpolate>(Linear, 0, 4, 9);
    // Another object takes this action because the move already writes the position of the first.
    const ActionList actions{number, make_shared<ActionMoveGameObject>(&object, Linear, Vec3(4), 9),
                             make_shared<ActionScaleGameObject>(&object, Linear, Vec3(4), 9),
                             make_shared<ActionGoTo>(&walker, Vec3(4), 0.01F, Linear, true)};
    for (const ActionPtr& action : actions) {
        manager.Add(action);
        action->Abort();
    }
    // With 9 s to run, a frame would bring the first three only about 0.11 of the way to 4, so
    // reaching it is the work of the abort.
    Step();
    EXPECT_THAT((std::array{Vec3(number->GetValue()), object.transform().Position(), object.transform().LocalScale(),
                            walker.transform().Position()}),
                testing::Each(Vec3(4)));
}

TEST_F(Actions, AllEndWhenTheirObjectIsGone)
{
    object.AddComponent<ParticleSystem>();
    manager.Add(make_shared<ActionMoveGameObject>(&object, Linear, Vec3(4), 9));
    manager.Add(make_shared<ActionScaleGameObject>(&object, Linear, Vec3(4), 9));
    manager.Add(make_shared<ActionGoTo>(&object, Vec3(4), 0.01F, Linear, false));
    manager.Add(make_shared<ActionParticle>(&object, 9, Vec2()));
    manager.Add(make_shared<ActFadeSprite>(object.GetComponent<Renderer>(), 9, true, Linear));
    DestroyNow(&object);
    // One frame has to be enough, far short of the 9 s that most of these were given.
    Step();
    EXPECT_EQ(manager.GetNbAction(), 0);
    EXPECT_EQ(CountLogged("ActionMoveGameObjet"), 2);
}

TEST_F(Actions, MovesStartFromWhereTheirObjectThenIs)
{
    const auto move = make_shared<ActionMoveGameObject>(&object, Linear, Vec3(8, 0, 0), 0.6F);
    std::vector<float> seen;
    move->m_UpdateCallback.Add(nullptr, [&](ActionMoveGameObject& action) {
        seen.push_back(std::round(action.GetGameObject()->transform().Position().x * 10));
    });
    object.transform().SetPosition({2, 0, 0});
    Finish(move);
    // The object was put at x = 2 after the action was built, so the way is 6 units long: 2 + 2.5
    // = 4.5, then 7. The frame that arrives at 8 does not call back.
    EXPECT_THAT(seen, ElementsAre(45, 70));

    manager.Add(make_shared<ActionGoTo>(&object, Vec3(8, 10, 0), 2, Linear, false));
    Step();
    EXPECT_THAT(object.transform().Position(), NearVector(Vec3(8, 5, 0)));
}

TEST_F(Actions, AFallStartsAtTheTopOfTheView)
{
    SceneObject::Create("Camera").AddComponent<Camera>().SetOrthographicSize(7);
    manager.Add(ActionUtils::ActGOFall(&object, {3, -3, 0}, 1, Linear));
    // The object is placed on Add, before any frame. With an orthographic size of 7 the top edge
    // is at y = 7, and the y of the given target does not matter yet.
    EXPECT_EQ(object.transform().Position(), Vec3(3, 7, 0));
    Step(4);
    // One second covers half of the 10 units between 7 and -3.
    EXPECT_THAT(object.transform().Position(), NearVector(Vec3(3, 2, 0)));
}

TEST_F(Actions, ASpriteFadesOutAndIsDestroyedOnlyWhenAsked)
{
    const Handle sprite = &object.AddComponent<SpriteRenderer>();
    Finish(make_shared<ActFadeSprite>(sprite, 1, false, Linear));
    // The fade touches only the alpha, and the component stays until an action built with true has
    // run.
    EXPECT_EQ(sprite->material.color, Color::White().WithAlpha(0));
    Finish(make_shared<ActFadeSprite>(sprite, 1, true, Linear));
    EXPECT_FALSE(sprite);
}

TEST_F(Actions, ParticlesAreEmittedAtAScreenPointForAWhile)
{
    auto& particles = object.AddComponent<ParticleSystem>();
    particles.emissionEnabled = false;
    // Lets the particles outlive the one second of the action, so that they can still be counted
    // afterwards.
    particles.life = Vec2(9);
    Finish(make_shared<ActionParticle>(&object, 1, Vec2(512, 0)));
    // A screen y of 0 lands at the upper end of the view, so this point is counted from the top.
    EXPECT_THAT(object.transform().Position(), NearVector(Vec3(0, 5.7F, 0)));
    EXPECT_GT(particles.ParticleCount(), 0);
    EXPECT_FALSE(particles.emissionEnabled);
}

TEST_F(Actions, ASoundWaitsForItsDelayAndLastsAsLongAsItsClip)
{
    SceneObject::Create("Camera").AddComponent<Camera>();
    const auto sound = make_shared<ActionPlaySound>("audio/effects/Fanfare", 0.5F, 0.6F);
    manager.Add(sound);
    Step(2);
    // Half a second is short of the 0.6 s delay, and no source exists until the third frame.
    EXPECT_FALSE(GetScenes().FindFirst<AudioSource>());
    Step();
    const Handle source = GetScenes().FindFirst<AudioSource>();
    EXPECT_TRUE(source->IsPlaying());
    // Rounds the clip up to whole quarter seconds and stops one frame short, where the action must
    // still be running.
    Step(CeilToInt(source->Clip()->Length() * 4) - 1);
    EXPECT_FALSE(sound->IsFinished());
    Step(2);
    EXPECT_FALSE(source);

    // A clip that cannot be found does not hold the manager up: the action ends in two frames and
    // the error is logged.
    EXPECT_EQ(Finish(ActionPlaySound::CreatePlaySoundDefault("NoSuchSound")), 2);
    TakeError("NoSuchSound");
}

TEST_F(Actions, CinemaBarsStayUntilTheyAreSentAway)
{
    Screen::SetSize({1920, 1085});
    const auto bars = make_shared<ActionFakeCinemaScreen>();
    manager.Add(bars);
    Step(2);
    // Halfway through their entrance the bars have about half of their full height of 135.
    EXPECT_NEAR(bars->RectTop().height, 67, 3);
    Step(10);
    // 950 + 135 = 1085, so the lower bar ends exactly at the edge of the screen.
    EXPECT_EQ(bars->RectBottom(), (Rect{0, 950, 1920, 135}));
    EXPECT_THAT(Drawn().size, NearVector(Vec3(1920, 1085, 0)));
    bars->StartDisappearing();
    Step(5);
    EXPECT_EQ(bars->RectTop().height, 0);
    EXPECT_EQ(manager.GetNbAction(), 0);
}

TEST_F(Actions, ATextFollowsItsWaypointsAndAppearsLetterByLetter)
{
    const auto text = make_shared<ActionShowText>(Vec2(0, 0), Vec2(100, 100), 20, "Échec et mat", 2);
    // Goes between the start and the end: the text is to be at (100, 0) after 1 s, with an alpha
    // of 0.
    text->m_LPosTarget.insert(text->m_LPosTarget.begin() + 1, PosTarget({100, 0}, 1, 0));
    text->m_NbLetterPerSec = 5;
    manager.Add(text);
    Step(2);
    // 5 letters a second for 0.5 s make 2.5, cut to 2. The accented letter counts as one, although
    // it takes two bytes in UTF-8.
    EXPECT_EQ(text->VisibleText(), "Éc");
    EXPECT_THAT(text->Position(), NearVector(Vec2(50, 0)));
    Step(3);
    // At 1.25 s a quarter of the second leg is done, for the position and for the alpha alike.
    EXPECT_THAT(text->Position(), NearVector(Vec2(100, 25)));
    // The text's y runs downwards while Drawn measures from the bottom, hence the subtraction. The
    // tolerance of 10 allows for the shape of the letters.
    EXPECT_LT(glm::distance(Drawn().center, Vec3(100, Screen::Height() - 25, 0)), 10);
    EXPECT_NEAR(text->Alpha(), 0.25F, NearEnough);
    Step(4);
    EXPECT_EQ(manager.GetNbAction(), 0);
}

TEST_F(Actions, AShownTextIsTranslatedAndDrawnInItsStyle)
{
    WriteContent("Text/Trad_fr-FR.txt", "Check=Échec au roi");
    const auto text = make_shared<ActionShowText>(Vec2(300), 40, "Check", 2, Color::White(), false);
    manager.Add(text);
    EXPECT_EQ(text->VisibleText(), "Échec au roi");
    const float regularWidth = Drawn().size.x;
    text->m_StyleName = "Bold";
    EXPECT_GT(Drawn().size.x, regularWidth);
    text->m_UseTextMgr = false;
    // With the flag off, the key itself is shown instead of its translation.
    EXPECT_EQ(text->VisibleText(), "Check");
}

}  // namespace
