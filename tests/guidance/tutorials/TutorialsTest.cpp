/*
 * Runs lessons through TutorialMgr on small boards loaded from text, and checks which lesson holds
 * the manager's current place and what becomes of the shared hand. TutorialsTest walks a hero over
 * two sensor cells whose NotedLesson writes a letter per phase, so that a string such as "stcst"
 * gives the order of the calls. MoveLessonTest runs TutorialMovePiece instead, and watches the
 * hand's opacity while the hero stands still or is moved. Both fixtures load the same Manager
 * object.
 */
#include "board/interactors/BoardPieceInteractorManager.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/renderers/SpriteRenderer.h"
#include "guidance/tutorials/TutoHand.h"
#include "guidance/tutorials/TutorialMgr.h"
#include "guidance/tutorials/TutorialMovePiece.h"
#include "support/BoardTest.h"
#include "support/Near.h"

namespace VEXO::Castellune::Tutorial {
namespace {

/// Notes its phases, and stays in the third until it is complete. It takes the hand away from the manager, shown and
/// enlarged, as the lessons that point at the tray do.
class NotedLesson final : public TutorialBase {
public:
    static void Describe(TypeBuilder<NotedLesson>& type) { type.Base<TutorialBase>(); }

    bool ConditionsAreInPlace() override { return true; }
    Routine SetupTuto() override
    {
        handTuto->object().SetParent(nullptr);
        handTuto->transform().SetLocalScale(Vec3(3.0F));
        handTuto->GetComponent<SpriteRenderer>()->color.a = 1.0F;
        return Note('s');
    }
    Routine StartTuto() override { return Note('t'); }
    Routine UpdateTuto() override
    {
        // The flag is read again on each frame, and this phase writes no letter: a lesson waiting
        // here shows "st".
        while (!isComplete) {
            co_await NextFrame{};
        }
    }
    Routine EndTuto() override { return Note('e'); }
    void Cancel() override { notes += 'c'; }

    void Learn() { isComplete = true; }

    std::string notes;

private:
    Routine Note(char phase)
    {
        // The letter comes before the wait, so a lesson cancelled during that frame has still
        // noted the phase.
        notes += phase;
        co_await NextFrame{};
    }
};

// This is one entry of a list without the list's brackets, which lets a fixture append more
// objects after a comma.
constexpr const char* Manager = R"({name: Manager, components: {TutorialInstaller: {}, TutorialMgr: {handTuto: Hand}},
    children: [{name: Hand, components: {SpriteRenderer: {}, TutoHand: {spriteRenderer: .}}}]})";

class TutorialsTest : public BoardTest {
protected:
    /// The lesson "Brief" is cancelled on leaving its cell, and "Lasting" is not.
    TutorialsTest()
    {
        Register<NotedLesson>("NotedLesson");
        const std::string lesson =
            ", template: guidance/lessons/Sensor, components: {NotedLesson: {}, "
            "InteractorTutorial: {tutorial: ., relativePosition: [[0, 0]]";
        // With the hero in column 0, "Brief" lies at x = 2 and "Lasting" at x = 4. Column 1 has no
        // sensor, so walking there leaves "Brief" without entering another lesson.
        board = &LoadBoard({.map = {"R.a.z."},
                            .legend = {{'a', "name: Brief" + lesson + ", cancelOnExitSensor: true}}"},
                                       {'z', "name: Lasting" + lesson + "}}"}}},
                           Manager);
        hero = &PieceAt(0, 0);
    }

    void WalkTo(int x)
    {
        Finish(BoardPieceInteractorManager(board).UpdateInteractors(hero, hero->Cell(), CellAt(x, 0)));
        // Setup and start wait one frame each, so after four frames a lesson launched on arrival
        // has reached its waiting phase.
        RunFrames(4);
    }

    NotedLesson& Lesson(const char* name) { return *PieceNamed(name).GetComponent<NotedLesson>(); }

    Handle<Board> board;
    Handle<BoardPiece> hero;
};

TEST_F(TutorialsTest, AnAbortedLessonStartsOverAndALearntOneDoesNot)
{
    WalkTo(2);
    WalkTo(1);
    WalkTo(2);
    // The second "st" shows that a cancelled lesson is launched again from its setup, not resumed.
    EXPECT_EQ(Lesson("Brief").notes, "stcst");

    Lesson("Brief").Learn();
    RunFrames(3);
    WalkTo(1);
    WalkTo(2);
    // The end adds one "e". Leaving and coming back then adds neither "c" nor "st".
    EXPECT_EQ(Lesson("Brief").notes, "stcste");
}

TEST_F(TutorialsTest, ALessonLaunchedDuringAnotherIsDroppedAndCannotAbortIt)
{
    auto& manager = Get<TutorialMgr>("Manager");
    WalkTo(4);
    // Wipes whatever the walk to cell 4 may have noted, so that the last check covers only what
    // follows.
    Lesson("Brief").notes.clear();
    WalkTo(2);
    WalkTo(1);
    // Entering and leaving the cell of "Brief" reaches its cancelling sensor, yet the lesson under
    // way is another one and must keep its place.
    EXPECT_EQ(manager.CurrentTuto(), &Lesson("Lasting"));

    Lesson("Lasting").Learn();
    RunFrames(5);
    EXPECT_EQ(manager.CurrentTuto(), nullptr);
    // Still empty after "Lasting" has ended: the dropped launch was not queued for later.
    EXPECT_EQ(Lesson("Brief").notes, "");
}

TEST_F(TutorialsTest, AnAbortedOrUnloadedLessonGivesTheHandBack)
{
    auto& manager = Get<TutorialMgr>("Manager");
    SceneObject& hand = ObjectAt("Manager/Hand");
    // Covers the three things that SetupTuto changes: the parent, the scale of 3 and the opacity
    // of 1.
    const auto isBack = [&] {
        return hand.Parent() == &manager.object() && hand.transform().LocalScale().x == 1.0F &&
               hand.GetComponent<SpriteRenderer>()->color.a == 0.0F;
    };
    WalkTo(2);
    ASSERT_FALSE(isBack());
    WalkTo(1);
    EXPECT_TRUE(isBack()) << "the hero left the sensor";

    WalkTo(2);
    ASSERT_FALSE(isBack());
    // No sensor is left here, so the manager has to notice by itself, within two frames, that its
    // lesson is gone.
    Destroy(&PieceNamed("Brief").object());
    RunFrames(2);
    EXPECT_TRUE(isBack()) << "its chunk was unloaded";
    EXPECT_EQ(manager.CurrentTuto(), nullptr);
}

/// The hero stands in the second column, so that the cell to be tapped lies off the board.
class MoveLessonTest : public BoardTest {
protected:
    MoveLessonTest()
    {
        LoadBoard({.map = {".h...."},
                   .legend = {{'h',
                               "name: Hero, template: test/Rook, components: "
                               "{BoardPiecePlayer: {}}"}}},
                  std::string(Manager) + ", {name: Lesson, components: {TutorialMovePiece: {}}}");
    }

    /// Runs for that long, and gives the hand's greatest opacity meanwhile.
    float Watch(float seconds)
    {
        // The maximum is kept because the opacity of the last frame would not tell whether the
        // hand had shown in between.
        float brightest = 0.0F;
        for (float elapsed = 0.0F; elapsed < seconds; elapsed += FrameTime) {
            RunFrames();
            brightest = std::max(brightest, Get<SpriteRenderer>("Manager/Hand").color.a);
        }
        return brightest;
    }

    // Sets the transform alone, without going through the interactors, so the lesson has to notice
    // the new position itself.
    void StepAside() { PieceNamed("Hero").transform().SetPosition(CentreOf(1, 1)); }

    TutorialMgr& Lessons() { return Get<TutorialMgr>("Manager"); }
    TutorialMovePiece& Lesson() { return Get<TutorialMovePiece>("Lesson"); }
};

TEST_F(MoveLessonTest, TheHandTapsTwoCellsLeftUntilTheHeroHasMovedAnywhere)
{
    EXPECT_FLOAT_EQ(Watch(3.0F), 1.0F);
    // The hero is in column 1, and two cells to the left make column -1.
    EXPECT_THAT(ObjectAt("Manager/Hand").transform().Position(), NearVector(CentreOf(-1, 0)));
    EXPECT_EQ(Lessons().CurrentTuto(), &Lesson());

    StepAside();
    RunFrames(2);
    EXPECT_TRUE(Lesson().IsComplete());
    // Leaves the lesson time to wind up after it is complete, before the manager and the hand are
    // checked.
    Watch(2.5F);
    EXPECT_EQ(Lessons().CurrentTuto(), nullptr);
    EXPECT_FLOAT_EQ(Get<SpriteRenderer>("Manager/Hand").color.a, 0.0F);
}

TEST_F(MoveLessonTest, AMoveDuringTheOpeningPauseEndsTheLessonWithoutAGesture)
{
    Watch(0.5F);
    StepAside();
    EXPECT_FLOAT_EQ(Watch(0.4F), 0.0F);
    EXPECT_TRUE(Lesson().IsComplete());
    EXPECT_EQ(Lessons().CurrentTuto(), nullptr);
}

}  // namespace
}  // namespace VEXO::Castellune::Tutorial
