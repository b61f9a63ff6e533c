#pragma once

#include "core/Engine.h"

namespace VEXO {

/// One step of a critically damped spring, which comes to rest on `target` in a few times `smoothTime` and never passes
/// it. The caller keeps `velocity` from step to step.
Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float seconds);

}  // namespace VEXO
