/*
 * Tweens are routines that write one value of an object on each step, and the tests compare those
 * values frame by frame. Record starts a routine on the scheduler and reads a value after each
 * frame of a quarter second, so the expected lists can be worked out from the ease and the
 * duration. Where the scheduler would get in the way, a routine is stepped by hand. The last tests
 * cover wrappers and IteratorAction, which combine routines.
 */
#include "engine/audio/AudioSource.h"
#include "engine/renderers/SpriteRenderer.h"
#include "engine/renderers/TextMesh.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UIImage.h"
#include "legacy/tweens/AnimationUtils.h"
#include "legacy/tweens/IteratorAction.h"
#include "support/EngineTest.h"
#include "support/Near.h"

namespace VEXO {
namespace {

using namespace AnimationUtils;
using testing::ElementsAre;

class Tweens : public EngineTest {
protected:
    static constexpr float Quarter = 0.25F;

    // StartRoutine takes the first step at once, with the time of the current frame. Running one
    // quarter first makes that step a quarter too; without it the first value in each list would
    // be off.
    Tweens() { RunFrames(1, Quarter); }

    /// What `read` gives in each frame of a quarter second, up to the one in which the routine ends.
    template <class Read>
    auto Record(const Routine& routine, Read read)
    {
        const Task task = StartRoutine(routine);
        std::vector values{read()};
        // The limit of 100 values stops a routine that does not end from hanging the test; the
        // comparison then fails.
        while (task.IsRunning() && values.size() < 100) {
            RunFrames(1, Quarter);
            values.push_back(read());
        }
        return values;
    }

    SceneObject& object = SceneObject::Create("Target");
    // A handle and not a reference, as one test destroys the object while tweens still hold its
    // transform.
    Handle<Transform> transform = &object.transform();
};

TEST_F(Tweens, AFadeShowsItsObjectFirstAndHidesItAFrameAfterItsLastStep)
{
    auto& sprite = object.AddComponent<SpriteRenderer>();
    sprite.color = {1, 0, 0};
    object.SetActive(false);
    // Hidden reads as -1, which no alpha in these fades can be.
    const auto shownAlpha = [&] { return object.IsActiveSelf() ? sprite.color.a : -1; };

    // QuadIn squares the time: 0.25 gives 0.0625, 0.5 gives 0.25 and 0.75 gives 0.5625. The final
    // 1 appears twice because the routine ends one frame after writing it, and that is the frame
    // in which a fade to 0 hides its object.
    EXPECT_THAT(Record(Fade(&sprite, 0, 1, 1, Ease::QuadIn, true), shownAlpha),
                ElementsAre(0.0625F, 0.25F, 0.5625F, 1, 1));
    EXPECT_THAT(Record(Fade(&sprite, 1, 0, 0.5F, Ease::Linear, true), shownAlpha), ElementsAre(0.5F, 0, -1));
    // Only alpha is written; the red set above is still there.
    EXPECT_EQ(sprite.color, (Color{1, 0, 0, 0}));
}

// Each tween writes 0.5 to a property of its own, so the results can be read together at the end.
// Step gives false on the first call, which means that not one frame was spent. A negative
// duration, used for the text, acts like zero.
TEST_F(Tweens, WithoutADurationTheEndValueIsWrittenAtOnce)
{
    auto& group = object.AddComponent<CanvasGroup>();
    auto& image = object.AddComponent<UIImage>();
    auto& text = object.AddComponent<TextMesh>();
    auto& sprite = object.AddComponent<SpriteRenderer>();
    auto& audio = object.AddComponent<AudioSource>();
    for (const Routine& tween : {Fade(&group, 1, 0.5F, 0, Ease::Linear), Fade(&image, 1, 0.5F, 0, Ease::Linear),
                                 Fade(&text, 1, 0.5F, -1, Ease::Linear), Fade(&audio, 1, 0.5F, 0, Ease::Linear),
                                 ChangeColor(&sprite, {}, {0.5F}, 0, Ease::Linear),
                                 Move(transform, {}, Vec3(0.5F), 0, Ease::Linear, Ease::Linear, Ease::Linear, false),
                                 Scale(transform, 1, 0.5F, 0, Ease::Linear, Ease::Linear, Ease::Linear),
                                 RotatetZ(transform, 0, 0.5F, 0, Ease::Linear), Interpolate(0, 1, 0, Ease::Linear)}) {
        EXPECT_FALSE(tween.Step());
    }
    EXPECT_THAT((std::array{group.Alpha(), image.GetColor().a, text.color.a, audio.Volume(), sprite.color.r,
                            transform->LocalPosition().x, transform->LocalScale().x, transform->LocalAngles().z}),
                testing::Each(testing::FloatNear(0.5F, NearEnough)));
}

TEST_F(Tweens, TheVolumeRunsBetweenClampedEnds)
{
    auto& audio = object.AddComponent<AudioSource>();
    // The ends are clamped to 0 and 1 before the tween runs, so halfway is 0.5. Clamping the
    // result instead would give 1 there, halfway between -1 and 3.
    EXPECT_THAT(Record(Fade(&audio, -1, 3, 0.5F, Ease::Linear), [&] { return audio.Volume(); }),
                ElementsAre(0.5F, 1, 1));
}

TEST_F(Tweens, AMoveEasesEachAxisInItsSpaceAndOvershoots)
{
    transform->SetPosition({10, 0, 0});
    const Handle child = &SceneObject::Create("Child", &object).transform();
    const auto position = [&] { return child->Position(); };
    // With the last argument true the move is in world space, so the parent at x 10 does not show.
    // Halfway, x is 4 * 0.5 = 2, y is 4 * 0.25 = 1, and z is 4 * 1.0877 = 4.3508, beyond its end
    // as BackOut overshoots.
    EXPECT_THAT(Record(Move(child, {}, Vec3(4), 0.5F, Ease::Linear, Ease::QuadIn, Ease::BackOut, true), position),
                ElementsAre(NearVector(Vec3(2, 1, 4.3508F)), Vec3(4), Vec3(4)));
    // With false the move is local to the parent, so x ends at 10 + 4 = 14.
    EXPECT_EQ(Record(Move(child, {}, Vec3(4), 0.5F, Ease::Linear, false), position).back(), Vec3(14, 4, 4));
}

TEST_F(Tweens, EveryTweenEndsQuietlyWhenItsTargetIsGone)
{
    const auto always = [] { return true; };
    const Handle survivor = &SceneObject::Create("Survivor").transform();
    std::vector<Task> tasks;
    // None of these can finish by itself in the two steps it gets, so a stopped task means that
    // the missing target was noticed. The shake's callback must not run in that case.
    for (const Routine& tween :
         {Shake(transform, 9, 1, false, true, [] { ADD_FAILURE(); }), Bounce(transform, 0.1F, 1, always),
          Bounce(transform, 1, 2, 9, Ease::Linear, Ease::Linear, always), RotatetY(transform, 0, 9, 9, Ease::Linear),
          Move(transform, {}, Vec3(1), 9, Ease::Linear, true), Scale(1, 2, 1, Ease::Linear, {survivor, transform}),
          Fade(&object.AddComponent<CanvasGroup>(), 1, 0, 9, Ease::Linear, true)}) {
        tasks.push_back(StartRoutine(tween));
    }
    DestroyNow(&object);
    RunFrames();
    EXPECT_EQ(std::ranges::count_if(tasks, &Task::IsRunning), 0);
    // The scale of two targets wrote 1.25 in its first step. One target is gone by the second, so
    // the other is not taken on to 1.5.
    EXPECT_EQ(survivor->LocalScale(), Vec3(1.25F));
}

TEST_F(Tweens, AShakeStaysNearItsOriginAndReturnsToIt)
{
    transform->SetPosition({5, 5, 5});
    int ends = 0;
    auto offsets = Record(Shake(transform, 2, 0.5F, false, true, [&ends] { ++ends; }),
                          [this] { return glm::abs(transform->Position() - 5.0F); });
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(offsets.back(), Vec3());
    // The last value is the return to the origin, where x is 0 and the test below for x > 0 would
    // fail.
    offsets.pop_back();
    for (const Vec3& offset : offsets) {
        EXPECT_TRUE(offset.x > 0 && offset.x <= 0.5F && offset.y <= 0.5F && offset.z == 0);
    }
}

TEST_F(Tweens, ABounceFinishesItsWayBack)
{
    const auto scale = [this] { return transform->LocalScale().x; };
    // Answers true the first time and false from then on, so a bounce is asked to stop while it is
    // still under way.
    const auto once = [first = true]() mutable { return std::exchange(first, false); };
    // The duration covers both ways, half a second each: 1.5 and 2 going up, then QuadIn back, 2 -
    // 0.25 = 1.75, and 1.
    EXPECT_THAT(Record(Bounce(transform, 1, 2, 1, Ease::Linear, Ease::QuadIn, once), scale),
                ElementsAre(1.5F, 2, 1.75F, 1, 1));
    // This form follows a sine. After a quarter second the angle is 2 * Pi * 0.25, whose sine is
    // 1, so the scale is 1 + 0.1. Below, 6 * Pi * 0.25 has the sine -1, which gives 1 - 3 = -2.
    EXPECT_THAT(Record(Bounce(transform, 0.1F, 2 * Pi, once), scale),
                testing::Pointwise(testing::FloatNear(NearEnough), {1.1F, 1.0316F, 1.0F, 1.0F, 1.0F, 1.0F}));
    EXPECT_THAT(Record(Bounce(transform, 3, 6 * Pi, once), scale),
                testing::Pointwise(testing::FloatNear(NearEnough), {-2.0F, 1.0F}))
        << "a pulse that turned the scale inside out";

    // With no duration and a condition that stays true, the routine still has to yield between
    // rounds, or StartRoutine would not return.
    const Routine instant = Bounce(transform, 1, 2, 0, Ease::Linear, Ease::Linear, [] { return true; });
    EXPECT_TRUE(StartRoutine(instant).IsRunning());
}

TEST_F(Tweens, TheFormsWithOneEaseHandTheirWorkOnAndNoneCanBeReset)
{
    for (const Routine& tween :
         {Move(transform, {}, Vec3(2), 0.5F, Ease::Linear, false), Scale(transform, 1, 2, 0.5F, Ease::Linear)}) {
        ASSERT_TRUE(tween.Step());
        // The first step yields the inner routine itself. The scheduler then runs it without
        // losing a frame, as the list below shows.
        EXPECT_NE(tween.Current().If<Routine>(), nullptr);
    }
    EXPECT_THAT(Record(Scale(transform, 1, 2, 0.5F, Ease::Linear), [this] { return transform->LocalScale().x; }),
                ElementsAre(1.5F, 2, 2));
    EXPECT_THROW(Fade(&object.AddComponent<CanvasGroup>(), 1, 0, 1, Ease::Linear).Reset(), NotSupportedError);
}

TEST_F(Tweens, ADelayAndACallbackWrapAnotherRoutine)
{
    const Routine grow = Delay(0.4F, Scale(transform, 2, 4, 0.5F, Ease::Linear));
    const Routine thenReset = Callback(grow, 9.0F, [this](float scale) { transform->SetLocalScale(Vec3(scale)); });
    // The delay of 0.4 is still running at 0 and 0.25, so two values stay at 1. At 0.5 the scale
    // takes its first step, 3, then 4, and the callback writes 9 in the frame in which the scale
    // ends.
    EXPECT_THAT(Record(thenReset, [this] { return transform->LocalScale().x; }), ElementsAre(1, 1, 3, 4, 9));
}

// Both ends are included, and a range such as 1 to 0 yields nothing, which serves as an empty
// iterator.
Routine Count(int from, int to)
{
    for (int number = from; number <= to; ++number) {
        co_yield number;
    }
}

std::vector<int> Drain(const std::shared_ptr<IteratorAction>& action)
{
    std::vector<int> numbers;
    for (const Routine run = IteratorAction::Run(action); run.Step();) {
        // What the action yields must be an int, as the pointer is not checked here.
        numbers.push_back(*run.Current().If<int>());
    }
    return numbers;
}

TEST_F(Tweens, IteratorsRunInTurnOrSideBySide)
{
    const auto parallel = std::make_shared<IteratorParallel>();
    parallel->Add(Count(10, 10));
    parallel->Add(Count(20, 22));

    const auto sequence = std::make_shared<IteratorSequence>();
    EXPECT_FALSE(sequence->Step());
    sequence->Add(Count(1, 2));
    sequence->Add(Count(1, 0));
    sequence->Add(parallel);
    // The empty range is passed over without a step of its own. In the parallel both routines
    // advance together and the first that still runs is the one reported: 10 hides 20, then 21 and
    // 22 come through.
    EXPECT_THAT(Drain(sequence), ElementsAre(1, 2, 10, 21, 22));
    EXPECT_THROW(sequence->Reset(), NotSupportedError);

    // The same routine added twice is stepped once per round; stepped twice, it would skip the 1.
    // The parallel was drained above and takes new work again.
    const Routine twice = Count(1, 2);
    parallel->Add(twice);
    parallel->Add(twice);
    EXPECT_THAT(Drain(parallel), ElementsAre(1, 2));
}

}  // namespace
}  // namespace VEXO
