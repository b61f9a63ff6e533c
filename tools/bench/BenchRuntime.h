#pragma once

#include <filesystem>
#include <memory>

#include "engine/runtime/Runtime.h"

/// The real engine over the game's content, without window or sound, for as long as one benchmark runs. What it stores
/// goes to a folder of its own, which goes with it.
class BenchRuntime {
public:
    BenchRuntime();
    BenchRuntime(const BenchRuntime&) = delete;
    ~BenchRuntime();

    engine::Runtime* operator->() const { return runtime.get(); }
    /// Quits the run cleanly and starts another over the same stored data.
    void Restart();

private:
    std::filesystem::path dataFolder;
    std::unique_ptr<engine::Runtime> runtime;
};
