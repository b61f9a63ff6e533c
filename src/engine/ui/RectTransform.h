// The rectangle of a widget, in canvas units with y up.
#pragma once

#include <string_view>

#include "engine/math/Shapes.h"
#include "engine/objects/Transform.h"

namespace engine {

// clang-format off
/// Nine points, then the edges and middle lines, then the whole parent.
enum class Anchor {
    TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight,
    StretchTop, StretchMiddle, StretchBottom, StretchLeft, StretchCenter, StretchRight, Stretch,
};
// clang-format on
constexpr std::string_view EnumNames(Anchor)
{
    return "TopLeft Top TopRight Left Center Right BottomLeft Bottom BottomRight "
           "StretchTop StretchMiddle StretchBottom StretchLeft StretchCenter StretchRight Stretch";
}

/// The two anchors of an `Anchor`, as the rectangle from the lower one to the upper one. Throws `FormatError` for a
/// number that is no `Anchor`.
Rect AnchorSpan(Anchor anchor);

/// An index into a `Vec2`.
enum Axis : int { Horizontal, Vertical };

/// Content writes one number, [horizontal, vertical] or [left, top, right, bottom].
struct Margins {
    Vec2 Lower() const { return {left, bottom}; }
    Vec2 Total() const { return {left + right, top + bottom}; }
    Rect Shrink(const Rect& rect) const
    {
        return Rect::FromMinMax(rect.Min() + Lower(), rect.Max() - Vec2(right, top));
    }

    float left = 0.0F;
    float top = 0.0F;
    float right = 0.0F;
    float bottom = 0.0F;
};

/// Sits beside the object's transform, whose position is that of the pivot: moving either moves both. The anchors are
/// fractions of the parent's rectangle less the margins. Changes take effect at once, except that layouts follow at
/// the end of the frame.
class RectTransform final : public Component {
public:
    static void Describe(TypeBuilder<RectTransform>& type);

    /// An object without one gets one that fills its parent.
    static RectTransform& Of(SceneObject& object);

    /// Sets both anchors and the pivot, and zeroes the size along an axis that stretches.
    void SetAnchor(Anchor anchor);
    Vec2 AnchorMin() const { return anchorMin; }
    Vec2 AnchorMax() const { return anchorMax; }
    void SetAnchors(Vec2 min, Vec2 max);
    Vec2 Pivot() const { return pivot; }
    void SetPivot(Vec2 value);
    void SetMargins(Margins value);

    /// The pivot's offset from the anchors.
    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);
    /// How much larger the rectangle is than the span of its anchors: for joined anchors, simply its size.
    Vec2 SizeDelta() const { return sizeDelta; }
    void SetSizeDelta(Vec2 value);
    /// The lower left corner relative to the lower anchor, and the upper right one relative to the upper.
    Vec2 OffsetMin() const { return AnchoredPosition() - sizeDelta * pivot; }
    Vec2 OffsetMax() const { return OffsetMin() + sizeDelta; }
    void SetOffsets(Vec2 min, Vec2 max);

    Vec2 Size() const;
    /// Keeps the anchors.
    void SetSize(Axis axis, float length);
    /// In the object's own space, where the pivot is the origin.
    Rect LocalRect() const;
    Rect WorldRect() const;
    bool Contains(Vec3 worldPoint) const;

    /// Null when the parent object has none.
    RectTransform* ParentRect() const;
    /// Asks the layouts on this object and around it to run at the end of the frame.
    void MarkLayoutDirty();
    /// Runs the layouts on this object and below it now.
    void ForceLayout();

private:
    friend class Layouts;

    void OnAllLoaded() override;
    void OnEnabled() override;
    void OnDisabled() override;

    /// Notices a new parent or a new place among the siblings, which nobody announces.
    void FollowTree() const;
    void Place(bool keepLocalPosition = false);
    /// Makes a change that may also come while content is being read, when there is no tree to place anything in.
    template <class Change>
    void Edit(Change change);
    /// The parent's rectangle less the margins.
    Rect Room() const;
    Anchor NearestAnchor() const;
    void RunLayouts(Axis axis);

    Vec2 anchorMin{0.5F};
    Vec2 anchorMax{0.5F};
    Vec2 pivot{0.5F};
    Vec2 sizeDelta{100.0F};
    Margins margins;
    /// The local position at which the anchored position is zero.
    Vec2 origin;

    bool inTree = false;
    bool watched = false;
    Rect rect;
    Handle<SceneObject> knownParent;
    int knownIndex = 0;
    Vec2 knownPosition;
};

/// The base of the components that work on their object's rectangle.
class Widget : public Component {
public:
    static void Describe(TypeBuilder<Widget>& type);

    RectTransform& rectTransform() const;

protected:
    /// Subclasses that override these call them.
    void OnEnabled() override;
    void OnDisabled() override;
    /// Harmless at any time, also while content is being read.
    void MarkLayoutDirty() const;

private:
    mutable Handle<RectTransform> ownRect;
};

template <class T>
struct Codec;
class Reader;
class Value;

template <>
struct Codec<Margins> {
    static Value Encode(const Margins& margins);
    static void Decode(const Value& value, Margins& margins, const Reader& reader);
};

}  // namespace engine
