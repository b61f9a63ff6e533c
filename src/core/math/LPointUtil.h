// Measures and clean-ups of lists of points.
#pragma once

#include <vector>

#include "core/Engine.h"

namespace VEXO::Core::Math::LPointUtil {

/// Drops the points that follow too closely and fills wide gaps in steps of 1.5 × `minDistance`, in place. Gives a copy
/// with z at 0. Throws `ArgumentError` for a gap to fill when `minDistance` is not positive.
std::vector<Vec3> LimitPointDistances(std::vector<Vec3>& points, float minDistance, float maxDistance);

/// Whether the points from `first` to `last` (-1 for the end) keep within 10 degrees of one direction from the first.
bool IsASegment(const std::vector<Vec2>& points, int first = 0, int last = -1);

/// The origin for no points. `first` is clamped into the list, and `last` is included.
Vec2 ComputeGravityCenter(const std::vector<Vec2>& points, int first, int last);
Vec2 ComputeGravityCenter(const std::vector<Vec2>& points);
Vec3 ComputeGravityCenter(const std::vector<Vec3>& points);

float GetLength(const std::vector<Vec2>& points);
/// Flat, at z 0. Throws `ArgumentError` for no points.
Bounds ComputeBounds(const std::vector<Vec3>& points);

}  // namespace VEXO::Core::Math::LPointUtil
