/*
 * Checks the hand that shows a player how to tap, drag or draw, by running each action on a small
 * scene and watching both positions and animation states. The fixture builds a hand with a finger,
 * a state machine with short clips and a touchable target. A test starts an action, lets Run step
 * it to its end or to a time limit, and compares the recorded states and the place of the finger
 * or the target.
 */
#include "engine/animation/Animator.h"
#include "engine/graphics/Camera.h"
#include "guidance/gestures/HandActions.h"
#include "guidance/gestures/HandGestures.h"
#include "legacy/touch/Touchable.h"
#include "support/Near.h"
#include "support/PointerTest.h"

namespace {

using namespace engine;

class HandGesturesTest : public PointerTest {
protected:
    // The finger is 0.5 up in a hand of scale 2, so it is 1 above the hand's own position. Tests
    // check the finger, which shows whether an action allows for that offset.
    HandGesturesTest()
    {
        LoadScene(R"(
objects:
  - { name: Camera, position: [0, 0, -10], components: { Camera: {}, TouchInstaller: {} } }
  - { name: Target, position: [3, 2, 4], components: { Touchable: {}, BoxCollider2D: {} } }
  - name: Hand
    scale: 2
    children: [{ name: Finger, position: [0, 0.5] }]
    components:
      Legacy.TutoHand: { m_Anim: . }
      Animator:
        machine:
          type: AnimationMachine
          parameters: { Apparition: trigger, Disparition: trigger, ClicRapide: trigger, Drag: false }
          states:
            Invisible: { transitions: [{ to: Up, when: Apparition }] }
            Up: { transitions: [{ to: ClicRapide, when: ClicRapide }, { to: Down, when: Drag }] }
            Down: { transitions: [{ to: Up, when: not Drag }] }
            ClicRapide: { length: 0.2, transitions: [{ to: Up }] }
            Disparition: { length: 0.2, transitions: [{ to: Invisible }] }
          any: [{ to: Disparition, when: Disparition }]
)");
        RunFrames();
    }

    /// Steps a started action, noting the hand's states. Gives the seconds that it took, at most `limit`.
    float Run(ActionBase& action, float limit = 10.0F)
    {
        float seconds = 0.0F;
        // The frame in which the action ends is counted too, so even an action that is over at
        // once costs one FrameTime. At the limit the action is left unfinished, and a later call
        // can go on with it.
        for (bool running = true; running && seconds < limit; seconds += FrameTime) {
            running = action.Update();
            RunFrames();
            const std::string state = std::string(Get<Animator>("Hand").CurrentState().name) + " ";
            // A state is added when it differs from the last one noted, so the text holds the
            // changes and not the frames. It is kept across calls within a test.
            states += states.ends_with(state) ? "" : state;
        }
        return seconds;
    }

    Vec3 PositionOf(const char* path) { return ObjectAt(path).transform().Position(); }

    std::string states;
};

TEST_F(HandGesturesTest, AMoveBringsTheFingerToThePointAtItsSpeed)
{
    ActionTutoMove move(ObjectAt("Hand"), {10, 1, 0}, 2.0F);
    move.StartAction();
    // The tolerance leaves room for counting in whole frames.
    EXPECT_NEAR(Run(move), 0.6F, 0.11F);
    EXPECT_THAT(PositionOf("Hand/Finger"), NearVector(Vec3(10, 1, 0)));

    ActionTutoMove fromPoint(ObjectAt("Hand"), {0, 1, 0}, {5, 1, 0}, 1.0F);
    // The second round begins with the finger at the end point, so StartAction must put it back at
    // once, before the first Update.
    for (int round = 0; round < 2; ++round) {
        fromPoint.StartAction();
        EXPECT_LT(PositionOf("Hand/Finger").x, 1) << "every round starts from the same point";
        EXPECT_NEAR(Run(fromPoint), 0.5F, 0.11F);
        EXPECT_THAT(PositionOf("Hand/Finger"), NearVector(Vec3(5, 1, 0)));
    }
}

TEST_F(HandGesturesTest, ATargetIsTappedUntilTheChildTouchesIt)
{
    ActionTutoClicTch show(ObjectAt("Hand"), &Get<Touchable>("Target"), 1.0F, 1.0F, true, true);
    show.StartAction();
    // Stopped by the limit after two full rounds, since the tapping repeats for as long as the
    // target is untouched.
    Run(show, 2.7F);
    EXPECT_EQ(states, "Up ClicRapide Up Disparition Invisible Up ClicRapide Up Disparition Invisible ");
    // The finger is over the target but one unit nearer to the camera, at z = 3 against 4.
    EXPECT_THAT(PositionOf("Hand/Finger"), NearVector(Vec3(3, 2, 3)));

    // Touching the target itself must end the action within a few frames.
    Press(Camera::Main()->WorldToScreen(PositionOf("Target")));
    EXPECT_LT(Run(show), 0.1F);

    // With no target there is nothing to wait for, and the first Update already reports the end.
    ActionTutoClicTch nothing(ObjectAt("Hand"), nullptr, 1.0F, 1.0F, true, true);
    nothing.StartAction();
    EXPECT_FALSE(nothing.Update());
}

TEST_F(HandGesturesTest, ADragCarriesItsObjectBetweenPressAndLift)
{
    std::vector<Vec3> held;
    ActionTutoDragGo drag(ObjectAt("Hand"), ObjectAt("Target"), {{0, 0, 0}, {-2, 1, 0}}, 1.0F);
    // One callback serves press and lift, so held gets the target's place at both moments: first
    // where it stood, then at the last point.
    drag.m_OnClickDown = drag.m_OnClickUp = [&] { held.push_back(PositionOf("Target")); };
    drag.StartAction();
    EXPECT_LT(Run(drag), 5.0F);

    EXPECT_EQ(states, "Up Down Up Disparition ");
    ASSERT_EQ(held.size(), 2U);
    EXPECT_THAT(held[0], NearVector(Vec3(3, 2, 4)));
    // The x and y come from the path, while the target keeps its own z of 4.
    EXPECT_THAT(held[1], NearVector(Vec3(-2, 1, 4)));
}

TEST_F(HandGesturesTest, ADrawingLeadsItsTrailFromTheFirstPointToTheLast)
{
    ActionTutoDraw draw(ObjectAt("Hand"), {{1, 0, 0}, {1, 3, 0}, {4, 3, 0}}, 1.0F, true, false, &ObjectAt("Target"));
    draw.StartAction();
    // The trail is moved to the first point by StartAction, before any Update, so it does not draw
    // a line from its old place.
    EXPECT_THAT(PositionOf("Target"), NearVector(Vec3(1, 0, 0)));
    EXPECT_LT(Run(draw), 5.0F);
    // Unlike the drag above, the drawing ends with the hand still showing. The trail stops at the
    // last point, 0.1 farther from the camera.
    EXPECT_EQ(states, "Up Down Up ");
    EXPECT_THAT(PositionOf("Target"), NearVector(Vec3(4, 3, 0.1F)));
}

}  // namespace
