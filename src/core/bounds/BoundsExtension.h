#pragma once

#include "core/Engine.h"

namespace VEXO::BoundsExtension {

/// Whether `outer` contains `inner` on the chosen axes. `scale` becomes 1 when it does, and otherwise the factor by
/// which `inner`, scaled about its centre, would just reach the first side that it crosses (x, y, z; upper side first).
bool BoundsContainsBounds(const Bounds& outer, const Bounds& inner, float& scale, bool x = true, bool y = true,
                          bool z = true);

}  // namespace VEXO::BoundsExtension
