// The end of something that happens later, such as an animation.
#pragma once

#include <memory>

namespace engine {

class Promise {
public:
    bool IsResolved() const { return *resolved; }

private:
    friend class Deferred;
    Promise() = default;

    std::shared_ptr<bool> resolved = std::make_shared<bool>(false);
};

/// The side that resolves a promise. Copies share the promise; resolving twice is harmless.
class Deferred {
public:
    Promise GetPromise() const { return promise; }
    void Resolve() const { *promise.resolved = true; }

private:
    Promise promise;
};

}  // namespace engine
