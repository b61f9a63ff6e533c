// Work that takes several frames, written from top to bottom.
//
//     Routine Door::Open(float delay)
//     {
//         co_await Seconds(delay);
//         co_await Swing();                               // A nested routine.
//         co_await Until([this] { return passed; });
//         co_yield 3;                                     // Waits a frame, showing 3 to whoever steps this by hand.
//     }
#pragma once

#include <any>
#include <concepts>
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <variant>

#include "engine/objects/Object.h"

namespace engine {

class Yielded;
struct RoutineFrame;
struct TaskState;

struct NextFrame {};

/// Resumes in this frame, after the after-frame hooks and the layout.
struct EndOfFrame {};

/// Scaled time; always at least one frame.
struct Seconds {
    explicit Seconds(float duration) : duration(duration) {}
    float duration;
};

/// Tested at once, then once a frame: a condition that already holds costs no frame.
struct Until {
    explicit Until(std::function<bool()> condition) : condition(std::move(condition)) {}
    std::function<bool()> condition;
};

Until While(std::function<bool()> condition);

/// A routine that was started on a component. Waiting for it ends when it ends, fails or is stopped.
class Task {
public:
    Task() = default;
    explicit Task(std::shared_ptr<TaskState> state) : state(std::move(state)) {}

    bool IsRunning() const;
    /// Harmless when the task is over; may be called from inside it, which then runs on to its next wait.
    void Stop() const;

private:
    friend class Scheduler;
    std::shared_ptr<TaskState> state;
};

/// Making a routine does nothing: it runs when it is started, awaited or stepped. Copies share one run.
/// A routine that is a method of an `Object` ends quietly once that object is gone, whoever hosts it.
class [[nodiscard]] Routine {
public:
    class promise_type;

    /// A routine that has already ended.
    Routine() = default;

    /// Runs to the next wait, without honouring it. False once the routine has ended. Passes on what the step throws.
    ///     while (inner.Step()) { co_yield inner.Current(); }
    bool Step() const;
    /// What the latest step yielded; it stays readable after the end.
    const Yielded& Current() const;
    bool IsDone() const;
    /// A routine runs once: this always throws `NotSupportedError`.
    [[noreturn]] void Reset() const;
    /// Whether the two share one run.
    bool operator==(const Routine&) const = default;

private:
    friend class Scheduler;
    explicit Routine(std::shared_ptr<RoutineFrame> frame) : frame(std::move(frame)) {}

    std::shared_ptr<RoutineFrame> frame;
};

template <class T>
concept Wait = std::same_as<T, NextFrame> || std::same_as<T, EndOfFrame> || std::same_as<T, Seconds> ||
               std::same_as<T, Until> || std::same_as<T, Routine> || std::same_as<T, Task>;

/// What one step hands to whoever runs it: a wait, or any value, which counts as a wait of one frame.
class Yielded {
public:
    Yielded() = default;
    template <class T>
        requires(!std::same_as<T, Yielded>)
    Yielded(T value) : held(std::move(value))
    {
        static_assert(!std::is_pointer_v<T>, "Yield a Handle rather than a pointer.");
    }

    /// The wait or value when it is exactly a `T`, else null.
    template <class T>
    const T* If() const
    {
        return std::any_cast<T>(&held);
    }

private:
    std::any held;
};

class Routine::promise_type {
public:
    promise_type() = default;
    template <class Self, class... Rest>
    promise_type(Self& self, Rest&...)
    {
        if constexpr (std::derived_from<Self, Object>) {
            owner = &self;
        }
    }

    Routine get_return_object();
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { failure = std::current_exception(); }

    std::suspend_always yield_value(Yielded value);
    template <Wait W>
    std::suspend_always await_transform(W wait)
    {
        return yield_value(std::move(wait));
    }

private:
    friend class Routine;
    friend struct RoutineFrame;

    Handle<const Object> owner;
    Yielded current;
    std::exception_ptr failure;
};

}  // namespace engine

/// Refuses parameters that would dangle after the first wait. The first may be a reference: it is a method's object.
template <class First, class... Rest>
struct std::coroutine_traits<engine::Routine, First, Rest...> {
    static_assert(!std::is_pointer_v<First> && ((!std::is_reference_v<Rest> && !std::is_pointer_v<Rest>) && ...),
                  "A routine takes its arguments by value, and objects as Handle<T>.");
    using promise_type = engine::Routine::promise_type;
};
