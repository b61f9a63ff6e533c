// The clocks. All are driven by the frame times that the runtime is given, so a run can be repeated exactly.
#pragma once

#include <chrono>
#include <cstdint>

namespace engine::Time {

inline constexpr float FixedStep = 0.02F;

/// The scaled length of this frame, in seconds.
float Delta();
float UnscaledDelta();
/// Scaled seconds since start-up at the beginning of this frame; always above 0.
float Now();
/// `Now()` cut down to whole fixed steps.
float Fixed();
/// Unscaled seconds since start-up at the beginning of this frame.
float Real();
/// Counts from 1.
std::int64_t FrameNumber();

float Scale();
void SetScale(float scale);

/// The date and time of day: that of start-up plus `Real()`.
std::chrono::system_clock::time_point Calendar();

}  // namespace engine::Time
