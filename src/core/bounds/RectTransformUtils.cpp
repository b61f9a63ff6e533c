#include "core/bounds/RectTransformUtils.h"

#include "engine/ui/RectTransform.h"

namespace VEXO {
namespace {

/// The anchor that lies on a corner. Along an axis on which the parent has no length there is none, and the old stays.
Vec2 AnchorAt(Vec2 corner, const Rect& parent, Vec2 oldAnchor)
{
    const Vec2 anchor = (corner - parent.Min()) / parent.Size();
    return {parent.width != 0.0F ? anchor.x : oldAnchor.x, parent.height != 0.0F ? anchor.y : oldAnchor.y};
}

/// The named pivots form a square of three by three, read from its top left.
Vec2 PivotAt(RectTransformPivotPosition position)
{
    constexpr int Side = 3;
    const int index = static_cast<int>(position);
    return Vec2(index % Side, Side - 1 - index / Side) * 0.5F;
}

}  // namespace

RectTransform& RectTransformExtension::AddRectransform(SceneObject& object, SceneObject* parent,
                                                       RectTransformAnchorPosition anchorType,
                                                       RectTransformPivotPosition pivotType, Vec2 customPivot,
                                                       Vec2 customAnchorMin, Vec2 customAnchorMax)
{
    // The named positions are listed in the order of the engine's `Anchor`.
    const bool namedAnchor =
        anchorType >= RectTransformAnchorPosition::TopLeft && anchorType < RectTransformAnchorPosition::Custom;
    const bool namedPivot =
        pivotType >= RectTransformPivotPosition::TopLeft && pivotType < RectTransformPivotPosition::Custom;

    RectTransform& rect = RectTransform::Of(object);
    object.SetParent(parent);
    if (namedAnchor) {
        const Rect span = AnchorSpan(static_cast<Anchor>(anchorType));
        rect.SetAnchors(span.Min(), span.Max());
    } else {
        rect.SetAnchors(customAnchorMin, customAnchorMax);
    }
    rect.SetPivot(namedPivot ? PivotAt(pivotType) : customPivot);
    object.transform().SetLocalPosition({});
    object.transform().SetLocalScale(Vec3(1.0F));
    return rect;
}

void RectTransformUtils::AnchorsToCorners(RectTransform* rect)
{
    if (rect == nullptr || rect->ParentRect() == nullptr) {
        return;
    }
    const Rect parent = rect->ParentRect()->LocalRect();
    const Rect own = rect->LocalRect();
    const Vec2 position(rect->transform().LocalPosition());
    rect->SetMargins({});
    rect->SetAnchors(AnchorAt(position + own.Min(), parent, rect->AnchorMin()),
                     AnchorAt(position + own.Max(), parent, rect->AnchorMax()));
    CornersToAnchors(*rect);
}

void RectTransformUtils::CornersToAnchors(RectTransform& rect)
{
    rect.SetOffsets({}, {});
}

}  // namespace VEXO
