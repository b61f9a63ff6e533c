#pragma once

#include <utility>

namespace engine {

/// Runs a clean-up when it goes out of scope. In a routine that is also when the routine is stopped, by which time
/// its component may be gone: capture handles, not `this`.
template <class CleanUp>
class [[nodiscard]] Finally {
public:
    explicit Finally(CleanUp cleanUp) : cleanUp(std::move(cleanUp)) {}
    Finally(const Finally&) = delete;
    Finally& operator=(const Finally&) = delete;
    ~Finally() { cleanUp(); }

private:
    CleanUp cleanUp;
};

}  // namespace engine
