/*
 * Runs a coroutine one step at a time on behalf of the `Routine` copies that share its frame. Each
 * step resumes it to its next wait, which the promise stores for `Current()`, and rethrows what
 * the body threw.
 */
#include "engine/routines/Routine.h"

#include "engine/base/Errors.h"
#include "engine/routines/RoutineFrame.h"

namespace engine {

Until While(std::function<bool()> condition)
{
    return Until([condition = std::move(condition)] { return !condition(); });
}

bool Routine::Step() const
{
    if (IsDone()) {
        return false;
    }
    // The step may overwrite or free the last `Routine` that refers to it, this one included.
    const auto running = frame;
    if (std::exchange(running->stepping, true)) {
        throw InvalidOperationError("A routine cannot step itself");
    }
    running->coroutine.resume();
    running->stepping = false;
    // The promise catches what the body throws, so `resume()` returns normally and `stepping` is
    // cleared before the rethrow. Taking the failure out means it is thrown once.
    if (const auto failure = std::exchange(running->coroutine.promise().failure, nullptr)) {
        std::rethrow_exception(failure);
    }
    return !running->coroutine.done();
}

const Yielded& Routine::Current() const
{
    static const Yielded nothing;
    return frame ? frame->coroutine.promise().current : nothing;
}

void Routine::Reset() const
{
    throw NotSupportedError("A routine cannot be reset.");
}

bool Routine::IsDone() const
{
    // `done()` may only be asked of a suspended coroutine, so `stepping` is tested first.
    return !frame || (!frame->stepping && frame->coroutine.done()) || frame->IsOrphan();
}

Routine Routine::promise_type::get_return_object()
{
    return Routine(std::make_shared<RoutineFrame>(RoutineFrame::Coroutine::from_promise(*this)));
}

std::suspend_always Routine::promise_type::yield_value(Yielded value)
{
    current = std::move(value);
    return {};
}

}  // namespace engine
