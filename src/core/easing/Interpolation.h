// Eased values between a start and an end.
#pragma once

#include <concepts>

#include "core/Engine.h"
#include "core/easing/Ease.h"
#include "core/easing/Easing.h"

namespace engine {
struct Curve;
}

namespace VEXO::Interpolation {

/// Throws `KeyNotFoundError` for a number that is no `Ease`.
EasingFunction GetEasingFromEnum(Ease easing);

/// Numbers are not clamped: they overshoot, and go on beyond the duration, which must be positive. Without a function
/// the change is linear.
float Interpolate(float start, float end, float elapsed, float duration, EasingFunction easing = nullptr);
float Interpolate(float start, float end, float elapsed, float duration, Ease easing);
/// Exactly `start` and `end` at the two ends, whatever the curve gives there.
float Interpolate(float start, float end, float elapsed, float duration, const Curve& easingCurve);

/// Normalised linear interpolation along the shorter way, by a factor clamped to [0, 1].
Quat Nlerp(Quat start, Quat end, float factor);

/// Vectors, colours and rotations stop at their ends. `easing` is any of the three kinds above.
template <class T, class Kind = EasingFunction>
    requires std::same_as<T, Vec2> || std::same_as<T, Vec3> || std::same_as<T, Color> || std::same_as<T, Quat>
T Interpolate(T start, T end, float elapsed, float duration, const Kind& easing = nullptr)
{
    const float factor = Interpolate(0.0F, 1.0F, elapsed, duration, easing);
    if constexpr (std::same_as<T, Quat>) {
        return Nlerp(start, end, factor);
    } else {
        return Lerp(start, end, factor);
    }
}

/// Interpolating keeps no state, so there is never a finished one.
constexpr bool IsComplete()
{
    return false;
}

}  // namespace VEXO::Interpolation
