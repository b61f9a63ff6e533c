// The mathematics under the names that the older framework uses.
#pragma once

#include <vector>

#include "core/math/EqualUtil.h"
#include "core/math/GeometryUtil.h"
#include "core/math/LPointUtil.h"
#include "core/math/MathUtil.h"
#include "core/math/OBB2D.h"
#include "core/math/RectUtil.h"
#include "core/math/SplineUtil.h"
#include "core/math/VectorUtil.h"
#include "core/numbers/DigitUtil.h"

namespace EqualUtil {

using VEXO::Core::Math::EqualUtil::AreSameLength, VEXO::Core::Math::EqualUtil::AreSamePoint;
inline constexpr auto& AreSameDirection = VEXO::Core::Math::EqualUtil::AreParallel;

}  // namespace EqualUtil

namespace MathUtil {

namespace Math = VEXO::Core::Math;
using engine::Vec2;
using engine::Vec3;

using namespace Math::GeometryUtil;
using Math::EqualUtil::AreLinesParallel, Math::EqualUtil::AreLinesSame, Math::EqualUtil::AreParallel;
using Math::LPointUtil::ComputeGravityCenter, Math::LPointUtil::GetLength, Math::LPointUtil::IsASegment;
using Math::MathUtil::AsPercent;
using Math::RectUtil::RectContainsRect;
using Math::VectorUtil::GetAngle, Math::VectorUtil::Rotate;

inline constexpr auto& AreTwoVectorAtSamePlace = Math::EqualUtil::AreTwoSegmentsAtSamePlace;
inline constexpr auto& CleanLPnt = Math::LPointUtil::LimitPointDistances;
inline constexpr auto& ComputeMiddle = Math::VectorUtil::Middle;
inline constexpr auto& GetArrayFromNumber = Math::DigitUtil::GetDigitArray;
inline constexpr auto& IsSegmentOnCircle = Math::GeometryUtil::IsSegmentARadius;
inline constexpr auto& VectorProduct = Math::VectorUtil::Cross;

/// When the limits cross, a value below `min` gives `min`, unlike the toolkit's own.
float Within(float value, float min, float max);
int Within(int value, int min, int max);

/// From the first point to the last. Throws `ArgumentError` for no points.
Vec3 GetSegVector(const std::vector<Vec3>& points);
Vec2 GetAverage(const std::vector<Vec2>& points, int first, int last);
void MinMaxVector3(const std::vector<Vec3>& points, Vec3& min, Vec3& max);

Vec2 ComputeOrtho(Vec2 vector);
Vec2 ComputePerpendicular(Vec2 vector);
Vec2 ComputePerpendicular(Vec2 from, Vec2 to);

bool RectIntersectRect(Vec2 center1, Vec2 size1, float angle1, Vec2 center2, Vec2 size2, float angle2);
/// Always false: rectangles are only tested by centre, size and angle.
bool RectIntersectRect(const std::vector<Vec2>& corners1, const std::vector<Vec2>& corners2);

}  // namespace MathUtil

namespace RectUtil {

using namespace VEXO::Core::Math::RectUtil;

/// Sharing just an edge does not count.
bool RctCrossRct(const engine::Rect& a, const engine::Rect& b);
engine::Rect SyncRectCenter(const engine::Rect& rect, engine::Vec2 center);
engine::Vec2 GetPosFromRect(const engine::Rect& rect);
engine::Vec2 GetSizeFromRect(const engine::Rect& rect);

}  // namespace RectUtil

namespace SplineUtil = VEXO::Core::Math::SplineUtil;
