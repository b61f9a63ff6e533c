// Smooth polylines through given points, with about `spacing` between their own. Of a direction only the slope counts,
// not its length or sense, and it must not be perpendicular to its chord.
#pragma once

#include <vector>

#include "core/Engine.h"

namespace VEXO::Core::Math::SplineUtil {

std::vector<Vec2> CreateSpline(Vec2 start, Vec2 startDirection, Vec2 end, Vec2 endDirection, float spacing);
std::vector<Vec2> CreateSpline(const std::vector<Vec2>& points, Vec2 startDirection, Vec2 endDirection, float spacing);
/// The directions at the two ends follow from the points.
std::vector<Vec2> CreateSpline(const std::vector<Vec2>& points, float spacing);

inline Vec2 CalcTangent(Vec2 before, Vec2 /*point*/, Vec2 after)
{
    return after - before;
}

}  // namespace VEXO::Core::Math::SplineUtil
