/*
 * Checks how many frames each kind of wait costs and what ends a routine: its own last step, an
 * error, or the loss of its host's object. Most tests wrap a wait in Await and let FramesOf start
 * it and count frames until its task stops. The others run a Probe's endless count, whose number
 * shows how long it was stepped.
 */
#include "engine/base/Finally.h"
#include "engine/runtime/Time.h"
#include "engine/support/Probe.h"

namespace engine {
namespace {

class RoutineTest : public ProbeTest {
protected:
    RoutineTest()
    {
        LoadScene("objects: [{ name: Host, components: { Probe: {} } }, { name: Other, components: { Probe: {} } }]");
    }

    static Routine CountTo(int last)
    {
        for (int number = 1; number <= last; ++number) {
            co_yield number;
        }
    }
    template <Wait W>
    static Routine Await(W wait)
    {
        // The wait was taken by value, so it lives in the coroutine's frame for as long as the
        // routine is suspended.
        co_await wait;
    }
    static Routine Fail()
    {
        co_await NextFrame{};
        throw InvalidOperationError("routine failed");
    }
    static Routine Restart(Handle<Probe> host, std::shared_ptr<bool> cleanedUp)
    {
        // Lives in the coroutine's frame. The routine is never resumed after its stop, so the flag
        // turns true only when that frame is destroyed.
        const Finally cleanUp([cleanedUp] { *cleanedUp = true; });
        host->StopAllRoutines();
        // Started after the stop, so the new routine must not be swept away with the old ones.
        host->Start(host->CountForEver());
        co_await NextFrame{};
        ADD_FAILURE() << "a stopped routine went on";
    }

    int FramesOf(const Routine& routine)
    {
        int frames = 0;
        // Starting runs the routine up to its first real wait, which is why a wait already over
        // costs 0 frames. The cap of 100 ends the loop for a wait that never finishes.
        for (const Task task = StartRoutine(routine); task.IsRunning() && frames < 100; ++frames) {
            RunFrames();
        }
        return frames;
    }
};

TEST_F(RoutineTest, WaitsCostTheFramesTheyPromise)
{
    EXPECT_EQ(FramesOf(Await(Until([] { return true; }))), 0);
    EXPECT_EQ(FramesOf(Await(Seconds(0))), 1);
    EXPECT_EQ(FramesOf(Await(Seconds(1))), 30);
    // Starting yields 1, the first frame yields 2 and the second runs off the end. The two extra
    // layers of Await add no frames.
    EXPECT_EQ(FramesOf(Await(Await(Await(CountTo(2))))), 2) << "parents resume in the frame in which the child ends";
    EXPECT_EQ(FramesOf(Await(StartRoutine(CountTo(3)))), 3);
    Time::SetScale(0);
    // At scale 0 the clock stands still, so the wait never ends and the result is the cap.
    EXPECT_EQ(FramesOf(Await(Seconds(0.1F))), 100);
}

TEST_F(RoutineTest, SteppingByHandShowsEachValueAndKeepsTheLast)
{
    const Routine routine = CountTo(2);
    ASSERT_TRUE(routine.Step());
    EXPECT_EQ(*routine.Current().If<int>(), 1);
    // The step by hand took the 1. Starting the waiter takes the 2, and one frame then finds the
    // end.
    EXPECT_EQ(FramesOf(Await(routine)), 1);
    EXPECT_FALSE(routine.Step());
    EXPECT_EQ(*routine.Current().If<int>(), 2);
}

TEST_F(RoutineTest, StopsWithItsHostsObjectButNotWithItsComponent)
{
    Probe& host = Get<Probe>("Host");
    const Task waiter = StartRoutine(Await(host.Start(host.CountForEver())));
    host.SetEnabled(false);
    RunFrames(2);
    host.object().SetActive(false);
    host.object().SetActive(true);
    RunFrames(2);

    // Two frames ran with the component disabled and two after the object was switched off and on.
    // Only the first pair counted, so reactivating does not revive a routine.
    EXPECT_EQ(host.number, 2);
    EXPECT_FALSE(waiter.IsRunning());
}

TEST_F(RoutineTest, TheWaiterOutlivesAFailedOrOrphanedChild)
{
    EXPECT_EQ(FramesOf(Await(Fail())), 1);
    EXPECT_TRUE(TakeError("routine failed"));

    // This count never ends by itself, so a result below the cap shows that the waiter was let go
    // once the routine's object was destroyed.
    const Routine borrowed = Get<Probe>("Other").CountForEver();
    Destroy(&ObjectAt("Other"));
    EXPECT_EQ(FramesOf(Await(borrowed)), 2);
}

TEST_F(RoutineTest, MayStopItselfInMidStepAndStartAnother)
{
    Probe& host = Get<Probe>("Host");
    const auto cleanedUp = std::make_shared<bool>(false);
    host.Start(Restart(&host, cleanedUp));
    RunFrames(3);

    EXPECT_TRUE(*cleanedUp);
    EXPECT_EQ(host.number, 3);
}

}  // namespace
}  // namespace engine
