// What sizes and places widgets by their contents. Widths are settled first, so that heights can depend on them.
#pragma once

#include <optional>
#include <vector>

#include "engine/graphics/TextLayout.h"
#include "engine/ui/RectTransform.h"

namespace engine {

/// A component that knows how much room its object would like.
class ILayoutSource {
public:
    virtual ~ILayoutSource() = default;
    virtual std::optional<float> PreferredSize(Axis axis) const = 0;
};

/// A component that sizes or places its own object or its children.
class ILayoutController {
public:
    virtual ~ILayoutController() = default;
    virtual void Arrange(Axis axis) = 0;
};

/// What the object's `LayoutElement` asks for, or else its `SizeFitter`, or else the size that it has.
float PreferredSizeOf(const RectTransform& rect, Axis axis);

/// Overrides what a layout makes of its object.
class LayoutElement final : public Widget {
public:
    static void Describe(TypeBuilder<LayoutElement>& type);

    /// A negative length leaves that axis alone.
    Vec2 preferred{-1.0F};
    /// This object's share of the room that a row or column has left over.
    float flexible = 0.0F;
    bool ignoreLayout = false;
};

/// The base of the layouts that place their active children.
class LayoutGroup : public Widget, public ILayoutSource, public ILayoutController {
public:
    static void Describe(TypeBuilder<LayoutGroup>& type);

    std::optional<float> PreferredSize(Axis) const override { return std::nullopt; }

    /// After changing these at run time, call `rectTransform().MarkLayoutDirty()`.
    Margins padding;
    TextAnchor alignment = TextAnchor::MiddleCenter;

protected:
    std::vector<RectTransform*> LayoutChildren() const;
    /// `start` counts from this rectangle's left or top edge.
    static void PlaceChild(RectTransform& child, Axis axis, float start, float length);
    /// Where something of that length starts when it is aligned inside the padding.
    float AlignedStart(Axis axis, float length) const;
    /// The length inside the padding.
    float Room(Axis axis) const;
};

/// Lines the children up. They keep their size, unless a `LayoutElement` or `SizeFitter` gives another.
class LineLayout : public LayoutGroup {
public:
    static void Describe(TypeBuilder<LineLayout>& type);

    std::optional<float> PreferredSize(Axis axis) const override;
    void Arrange(Axis axis) override;

    float spacing = 0.0F;
    /// Makes the children of a row as high as it is, and those of a column as wide.
    bool stretch = false;

protected:
    explicit LineLayout(Axis direction) : direction(direction) {}

private:
    Axis direction;
};

class RowLayout : public LineLayout {
public:
    static void Describe(TypeBuilder<RowLayout>& type);
    RowLayout() : LineLayout(Horizontal) {}
};

class ColumnLayout : public LineLayout {
public:
    static void Describe(TypeBuilder<ColumnLayout>& type);
    ColumnLayout() : LineLayout(Vertical) {}
};

enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };
constexpr std::string_view EnumNames(GridConstraint)
{
    return "Flexible FixedColumnCount FixedRowCount";
}

/// Equal cells, filled row by row from the top left.
class GridLayout : public LayoutGroup {
public:
    static void Describe(TypeBuilder<GridLayout>& type);

    std::optional<float> PreferredSize(Axis axis) const override;
    void Arrange(Axis axis) override;

    int ConstraintCount() const { return constraintCount; }
    /// At least 1.
    void SetConstraintCount(int count);

    Vec2 cellSize{100.0F};
    Vec2 spacing;
    GridConstraint constraint = GridConstraint::Flexible;

private:
    /// Columns and rows.
    Vec2i Shape(int cellCount) const;
    float ContentLength(Axis axis, Vec2i shape) const;

    int constraintCount = 2;
};

}  // namespace engine
