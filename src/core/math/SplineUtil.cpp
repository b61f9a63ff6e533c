/*
 * Draws a smooth polyline as a chain of cubic pieces, one for each pair of neighbouring points.
 * The overload for two points computes a single piece, the one with a list and directions joins
 * such pieces, and the one with only a list works out the end directions first. Neighbouring
 * pieces share the tangent at their common point, which keeps the line free of kinks.
 */
#include "core/math/SplineUtil.h"

#include "core/math/VectorUtil.h"

namespace VEXO::Core::Math::SplineUtil {
namespace {

float Heading(Vec2 vector)
{
    return std::atan2(vector.y, vector.x);
}

/// Towards the next point, turned a little away from the one after it.
Vec2 EndDirection(Vec2 end, Vec2 next, Vec2 afterNext)
{
    // This turns the heading by an eighth of the difference: with headings of 0 to the next point
    // and 0.4 to the one after it, the result is -0.05.
    const float heading = (9.0F * Heading(next - end) - Heading(afterNext - end)) / 8.0F;
    return {std::cos(heading), std::sin(heading)};
}

}  // namespace

std::vector<Vec2> CreateSpline(Vec2 start, Vec2 startDirection, Vec2 end, Vec2 endDirection, float spacing)
{
    // A cubic Hermite curve in the frame of the chord.
    const Vec2 chord = end - start;
    // Both directions become slopes relative to the chord. The tangent repeats every half turn,
    // which is why an opposite direction gives the same curve.
    const float leaving = std::tan(Heading(startDirection) - Heading(chord));
    const float arriving = std::tan(Heading(endDirection) - Heading(chord));
    const float exactSteps = glm::length(chord) / spacing;
    // A spacing of 0 makes the quotient infinite or NaN, and the curve is then just its two ends.
    const int steps = std::isfinite(exactSteps) ? CeilToInt(exactSteps) : 0;

    std::vector<Vec2> curve{start};
    for (int step = 1; step < steps; ++step) {
        const float s = static_cast<float>(step) / static_cast<float>(steps);
        // This offset is 0 at s = 0 and s = 1, and its slope there is `leaving` and `arriving`.
        const float aside = s * (leaving + s * (s * (leaving + arriving) - (2.0F * leaving + arriving)));
        curve.push_back(start + chord * s + VectorUtil::Perpendicular(chord) * aside);
    }
    curve.push_back(end);
    return curve;
}

std::vector<Vec2> CreateSpline(const std::vector<Vec2>& points, Vec2 startDirection, Vec2 endDirection, float spacing)
{
    if (points.empty()) {
        return {};
    }
    std::vector<Vec2> curve{points.front()};
    Vec2 leaving = startDirection;
    for (std::size_t index = 1; index < points.size(); ++index) {
        const bool isLast = index + 1 == points.size();
        const Vec2 arriving = isLast ? endDirection : CalcTangent(points[index - 1], points[index], points[index + 1]);
        const auto piece = CreateSpline(points[index - 1], leaving, points[index], arriving, spacing);
        // The first point of the piece is already the last one of the curve, so it is skipped.
        curve.insert(curve.end(), piece.begin() + 1, piece.end());
        leaving = arriving;
    }
    return curve;
}

std::vector<Vec2> CreateSpline(const std::vector<Vec2>& points, float spacing)
{
    if (points.size() < 2) {
        return points;
    }
    if (points.size() == 2) {
        return CreateSpline(points, points[1] - points[0], points[1] - points[0], spacing);
    }
    // Reversed, `back[0]` is the last point. The end direction therefore points back into the
    // curve, which does no harm as only its slope counts.
    const auto back = points.rbegin();
    return CreateSpline(points, EndDirection(points[0], points[1], points[2]), EndDirection(back[0], back[1], back[2]),
                        spacing);
}

}  // namespace VEXO::Core::Math::SplineUtil
