/*
 * Cleans up and measures lists of points. The functions that accept a first and a last index go
 * through `Range`, which clamps them into a view of the list without copying it, and the centres
 * share `Mean`. Only `LimitPointDistances` changes the list it is given.
 */
#include "core/math/LPointUtil.h"

#include <numeric>
#include <optional>
#include <span>

#include "core/math/EqualUtil.h"

namespace VEXO::Core::Math::LPointUtil {
namespace {

constexpr float FillStepFactor = 1.5F;
constexpr float StraightnessDegrees = 10.0F;

template <class Point>
Point Mean(std::span<const Point> points)
{
    // The empty case is split off because it would divide by zero.
    return points.empty() ? Point()
                          : std::accumulate(points.begin(), points.end(), Point()) / static_cast<float>(points.size());
}

std::span<const Vec2> Range(const std::vector<Vec2>& points, int first, int last)
{
    const int end = static_cast<int>(points.size()) - 1;
    // A `first` beyond the end falls back to the last point: for 5 points, 7 to 9 becomes 4 to 4.
    // An empty list makes `last` -1 and so gives an empty view.
    first = std::max(std::min(first, end), 0);
    last = std::min(last, end);
    return last < first ? std::span<const Vec2>() : std::span(points).subspan(first, last - first + 1);
}

}  // namespace

std::vector<Vec3> LimitPointDistances(std::vector<Vec3>& points, float minDistance, float maxDistance)
{
    // With least distance 2 and greatest 4, points at 0 and 10 become 0, 3, 6, 10: each filler is
    // the start of the next measurement, until the rest is no longer too wide.
    for (std::ptrdiff_t next = 1; next < std::ssize(points);) {
        const Vec3 point = points[next - 1];
        const float distance = glm::distance(point, points[next]);
        if (distance < minDistance) {
            points.erase(points.begin() + next);
            // `next` stays put, so the following point is measured from the same kept predecessor.
            continue;
        }
        if (distance > maxDistance) {
            const Vec3 filler = point + Normalized(points[next] - point) * (minDistance * FillStepFactor);
            // A filler that does not move on, be it through rounding, would make this loop insert
            // points for ever.
            if (minDistance <= 0.0F || filler == point) {
                throw ArgumentError("The least distance is too small to fill a gap with.");
            }
            points.insert(points.begin() + next, filler);
        }
        ++next;
    }
    std::vector<Vec3> flat = points;
    for (Vec3& point : flat) {
        point.z = 0.0F;
    }
    return flat;
}

bool IsASegment(const std::vector<Vec2>& points, int first, int last)
{
    // The size is one past the last index, and `Range` clamps it.
    const auto range = Range(points, first, last == -1 ? static_cast<int>(points.size()) : last);
    std::optional<Vec2> heading;
    for (const Vec2& point : range) {
        const Vec2 direction = Normalized(point - range.front());
        // The first point and its duplicates have no direction and say nothing about straightness.
        if (direction == Vec2()) {
            continue;
        }
        // The first usable direction becomes the reference, so deviations do not add up from point
        // to point.
        if (!heading) {
            heading = direction;
        } else if (!EqualUtil::AreParallel(*heading, direction, glm::radians(StraightnessDegrees))) {
            return false;
        }
    }
    return true;
}

Vec2 ComputeGravityCenter(const std::vector<Vec2>& points, int first, int last)
{
    return Mean(Range(points, first, last));
}

Vec2 ComputeGravityCenter(const std::vector<Vec2>& points)
{
    return Mean<Vec2>(points);
}

Vec3 ComputeGravityCenter(const std::vector<Vec3>& points)
{
    return Mean<Vec3>(points);
}

float GetLength(const std::vector<Vec2>& points)
{
    float length = 0.0F;
    for (std::size_t index = 1; index < points.size(); ++index) {
        length += glm::distance(points[index - 1], points[index]);
    }
    return length;
}

Bounds ComputeBounds(const std::vector<Vec3>& points)
{
    if (points.empty()) {
        throw ArgumentError("Bounds need at least one point.");
    }
    // Starting from a real point, not from zero, keeps the origin out of the bounds.
    Vec2 min(points.front());
    Vec2 max = min;
    for (const Vec3& point : points) {
        min = glm::min(min, Vec2(point));
        max = glm::max(max, Vec2(point));
    }
    return Bounds::FromMinMax({min, 0.0F}, {max, 0.0F});
}

}  // namespace VEXO::Core::Math::LPointUtil
