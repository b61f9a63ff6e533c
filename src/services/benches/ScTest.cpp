/*
 * Passes a value up through three nested routines. The innermost waits and then yields a square,
 * the middle one hands on whatever it gets, and `Prout` picks the integers out while yielding
 * everything further.
 */
#include "services/benches/ScTest.h"

#include "engine/reflection/TypeBuilder.h"

using namespace engine;

void ScTest::Describe(TypeBuilder<ScTest>& type)
{
    type.Base<Component>().Method("Prout", &ScTest::Prout);
}

Routine ScTest::Prout()
{
    constexpr int Limit = 4;
    Log::Info("START");
    for (int number = 0; number <= Limit; ++number) {
        int last = -1;
        const Routine inner = Truc(number);
        while (inner.Step()) {
            // Anything but an integer, such as the wait, leaves `last` alone but is still yielded
            // below.
            if (const int* yielded = inner.Current().If<int>()) {
                last = *yielded;
            }
            co_yield inner.Current();
        }
        Log::Info(std::to_string(last));
        // The squares 0, 1 and 4 let the loop go on. The 9 from number 3 ends it, so 4 is never
        // tried.
        if (last > Limit) {
            Log::Info("FINISH");
            break;
        }
    }
    Log::Info("END");
}

Routine ScTest::Truc(int number)
{
    // Stepped by hand: awaiting it would keep what it yields from the caller.
    const Routine inner = Truc2(number);
    while (inner.Step()) {
        co_yield inner.Current();
    }
}

Routine ScTest::Truc2(int number)
{
    constexpr float Delay = 0.5F;
    co_await Seconds(Delay);
    co_yield number* number;
}
