/*
 * Advances a value toward its target by evaluating a spring's motion in closed form, so that a
 * long step stays as stable as a short one.
 */
#include "core/math/SmoothDamp.h"

#include <cmath>

namespace VEXO {

Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float seconds)
{
    if (smoothTime > 0.0F) {
        // The spring's exact solution: offset(t) = (offset + drift * t) * exp(-rate * t).
        const float rate = 2.0F / smoothTime;
        const float decay = std::exp(-rate * seconds);
        const Vec3 offset = current - target;
        const Vec3 drift = velocity + offset * rate;
        const Vec3 remaining = (offset + drift * seconds) * decay;
        // A negative product means that the step would end beyond the target, so it stops there
        // with no velocity left.
        if (glm::dot(offset, remaining) >= 0.0F) {
            velocity = (velocity - drift * (rate * seconds)) * decay;
            return target + remaining;
        }
    }
    velocity = Vec3(0.0F);
    return target;
}

}  // namespace VEXO
