// The inside of the runtime, for the engine's own sources.
#pragma once

#include <array>
#include <optional>
#include <typeindex>

#include "engine/content/Resources.h"
#include "engine/objects/LifeCycle.h"
#include "engine/routines/Scheduler.h"
#include "engine/runtime/Random.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Time.h"
#include "engine/scenes/Scenes.h"

namespace engine {

/// Start-up counts as a first frame of one fixed step, so that no clock ever reads 0.
struct Clock {
    std::int64_t frame = 1;
    double scaled = Time::FixedStep;
    double real = Time::FixedStep;
    float delta = Time::FixedStep;
    float unscaledDelta = Time::FixedStep;
    float scale = 1.0F;
};

struct Runtime::Parts {
    explicit Parts(RuntimeOptions given) : options(std::move(given)), random(options.seed) {}

    RuntimeOptions options;
    Clock clock;
    Random random;
    std::array<Event<>, static_cast<std::size_t>(FramePhase::End) + 1> phases;
    std::vector<std::pair<std::type_index, std::shared_ptr<void>>> services;
    Scheduler scheduler;
    LifeCycle lifeCycle;
    /// Optional so that they can be freed while the rest is still there for their destructors.
    std::optional<Resources> resources;
    std::optional<Scenes> scenes;
};

}  // namespace engine
