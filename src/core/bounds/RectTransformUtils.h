// Setting up and converting the anchors of a user-interface rectangle.
#pragma once

#include "core/Engine.h"

namespace engine {
class RectTransform;
}

namespace VEXO {

enum class RectTransformAnchorPosition {
    TopLeft,
    TopMiddle,
    TopRight,
    MiddleLeft,
    MiddleMiddle,
    MiddleRight,
    BottomLeft,
    BottomMiddle,
    BottomRight,
    StretchTopCorners,
    StretchHorizontalMiddles,
    StretchBottomCorners,
    StretchLeftCorners,
    StretchVerticalMiddles,
    StretchRightCorners,
    StretchFourCorners,
    Custom,
};

enum class RectTransformPivotPosition {
    TopLeft,
    TopMiddle,
    TopRight,
    MiddleLeft,
    MiddleMiddle,
    MiddleRight,
    BottomLeft,
    BottomMiddle,
    BottomRight,
    Custom,
};

namespace RectTransformExtension {

/// Gives the object a rectangle unless it has one, and puts it at the origin of `parent`. Only the anchors and the
/// pivot change: the size stays.
RectTransform& AddRectransform(SceneObject& object, SceneObject* parent = nullptr,
                               RectTransformAnchorPosition anchorType = RectTransformAnchorPosition::StretchFourCorners,
                               RectTransformPivotPosition pivotType = RectTransformPivotPosition::MiddleMiddle,
                               Vec2 customPivot = {}, Vec2 customAnchorMin = {}, Vec2 customAnchorMax = {});

}  // namespace RectTransformExtension

namespace RectTransformUtils {

/// The rectangle keeps its place, and from now on stretches with its parent. Does nothing for null, or without a
/// parent rectangle.
void AnchorsToCorners(RectTransform* rect);
void CornersToAnchors(RectTransform& rect);

}  // namespace RectTransformUtils
}  // namespace VEXO
