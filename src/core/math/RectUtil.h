// Axis-aligned rectangles. Their upper edges do not belong to them, so none contains itself.
#pragma once

#include "core/Engine.h"

namespace VEXO::Core::Math::RectUtil {

bool RectContainsPnt(const Rect& rect, Vec2 point, float margin);
bool RectContainsRect(const Rect& outer, const Rect& inner);
/// The larger of the gaps along the two axes.
float DistToRect(const Rect& rect, Vec2 point);

Rect Union(const Rect& a, const Rect& b);
/// The width and height are never negative.
Rect Intersection(const Rect& a, const Rect& b);

/// These keep the centre.
Rect ZoomRect(const Rect& rect, float factor);
Rect ZoomRect(const Rect& rect, float widthFactor, float heightFactor);
Rect ExpandRect(const Rect& rect, float margin);

}  // namespace VEXO::Core::Math::RectUtil
