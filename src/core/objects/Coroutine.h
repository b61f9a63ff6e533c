// A routine whose result, or failure, can be read afterwards.
#pragma once

#include <exception>
#include <memory>

#include "core/Engine.h"

namespace VEXO {

/// The wrapped routine gives its result with `co_yield`, and is not run any further. Copies share the outcome.
template <class T>
class Coroutine {
public:
    /// Throws what the routine threw. `T`'s default until there is a result.
    T Value() const
    {
        if (outcome->error) {
            std::rethrow_exception(outcome->error);
        }
        return outcome->returnVal;
    }

    Routine InternalRoutine(const Routine& wrapped) const { return Capture(outcome, wrapped); }

    /// Can be awaited or stopped.
    Task coroutine;

private:
    struct Outcome {
        T returnVal{};
        std::exception_ptr error;
    };

    static Routine Capture(std::shared_ptr<Outcome> outcome, Routine wrapped)
    {
        try {
            while (wrapped.Step()) {
                if (const T* result = wrapped.Current().If<T>()) {
                    outcome->returnVal = *result;
                    break;
                }
                co_yield wrapped.Current();
            }
        } catch (const std::exception&) {
            outcome->error = std::current_exception();
        }
    }

    std::shared_ptr<Outcome> outcome = std::make_shared<Outcome>();
};

namespace MonoBehaviorExt {

template <class T>
Coroutine<T> StartCoroutine(Component& host, const Routine& routine)
{
    Coroutine<T> wrapper;
    wrapper.coroutine = host.Start(wrapper.InternalRoutine(routine));
    return wrapper;
}

}  // namespace MonoBehaviorExt
}  // namespace VEXO
