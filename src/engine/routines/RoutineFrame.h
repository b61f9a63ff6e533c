#pragma once

#include "engine/routines/Routine.h"

namespace engine {

/// Owns the coroutine that the copies of a `Routine` share.
struct RoutineFrame {
    using Coroutine = std::coroutine_handle<Routine::promise_type>;

    explicit RoutineFrame(Coroutine coroutine) : coroutine(coroutine) {}
    RoutineFrame(const RoutineFrame&) = delete;
    RoutineFrame& operator=(const RoutineFrame&) = delete;
    ~RoutineFrame() { coroutine.destroy(); }

    /// Whether it is a method of an object that is gone.
    bool IsOrphan() const
    {
        const auto& owner = coroutine.promise().owner;
        return owner.Id() != 0 && !owner;
    }

    Coroutine coroutine;
    bool stepping = false;
};

}  // namespace engine
