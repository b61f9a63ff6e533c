/*
 * Computes the lengths that widgets prefer and places the children of rows, columns and grids. A
 * layout run calls `Arrange` for one axis at a time; the group gathers its children, works out
 * their lengths and hands each to `PlaceChild`. `PreferredSize` uses the same measurements, so a
 * fitter or an outer group can ask for a group's length before its children are placed. Positions
 * count from the left or top edge, and `PlaceChild` turns them into anchored positions.
 */
#include "engine/ui/Layout.h"

#include <algorithm>

#include "engine/reflection/TypeBuilder.h"
#include "engine/ui/Fitters.h"

namespace engine {
namespace {

const LayoutElement* ElementOf(const Component& component)
{
    // A disabled element counts as none, so its lengths, flexibility and `ignoreLayout` all stop
    // applying.
    const auto* element = component.GetComponent<LayoutElement>();
    return element != nullptr && element->IsEnabled() ? element : nullptr;
}

float FlexibilityOf(const RectTransform& rect)
{
    const LayoutElement* element = ElementOf(rect);
    return element != nullptr ? element->flexible : 0.0F;
}

/// A flexible child starts from nothing, or the room that it was given last time would count as its own.
float BaseLength(const RectTransform& child, Axis direction)
{
    return FlexibilityOf(child) > 0.0F ? std::max(ElementOf(child)->preferred[direction], 0.0F)
                                       : PreferredSizeOf(child, direction);
}

}  // namespace

float PreferredSizeOf(const RectTransform& rect, Axis axis)
{
    // The order is the precedence: an element's length wins unless it is negative, then a fitter
    // that is enabled and fits this axis, then the current size.
    if (const LayoutElement* element = ElementOf(rect); element != nullptr && element->preferred[axis] >= 0.0F) {
        return element->preferred[axis];
    }
    const auto* fitter = rect.GetComponent<SizeFitter>();
    const auto fitted = fitter != nullptr && fitter->IsEnabled() ? fitter->FittedSize(axis) : std::nullopt;
    return fitted.value_or(rect.Size()[axis]);
}

void LayoutElement::Describe(TypeBuilder<LayoutElement>& type)
{
    type.Base<Widget>()
        .Field("preferred", &LayoutElement::preferred)
        .Field("flexible", &LayoutElement::flexible)
        .Field("ignoreLayout", &LayoutElement::ignoreLayout);
}

void LayoutGroup::Describe(TypeBuilder<LayoutGroup>& type)
{
    type.Base<Widget>().Field("padding", &LayoutGroup::padding).Field("alignment", &LayoutGroup::alignment);
}

std::vector<RectTransform*> LayoutGroup::LayoutChildren() const
{
    std::vector<RectTransform*> children;
    for (const SceneObject* child : object().Children()) {
        auto* rect = child->IsActiveSelf() ? child->GetComponent<RectTransform>() : nullptr;
        if (rect != nullptr && (ElementOf(*rect) == nullptr || !ElementOf(*rect)->ignoreLayout)) {
            children.push_back(rect);
        }
    }
    return children;
}

void LayoutGroup::PlaceChild(RectTransform& child, Axis axis, float start, float length)
{
    Vec2 min = child.AnchorMin();
    Vec2 max = child.AnchorMax();
    // Both anchors go to the left or top edge, so the child's length no longer depends on its
    // parent's. This has to precede `SetSize`, which works out the size from the anchors' span.
    min[axis] = max[axis] = axis == Horizontal ? 0.0F : 1.0F;
    child.SetAnchors(min, max);
    child.SetSize(axis, length);

    Vec2 position = child.AnchoredPosition();
    // The y axis points up while `start` counts down from the top. With start 10, length 30 and
    // pivot 0.5 the position is -10 - 30 + 15 = -25, and the child spans -10 to -40.
    position[axis] = (axis == Horizontal ? start : -start - length) + length * child.Pivot()[axis];
    child.SetAnchoredPosition(position);
}

float LayoutGroup::Room(Axis axis) const
{
    return rectTransform().Size()[axis] - padding.Total()[axis];
}

float LayoutGroup::AlignedStart(Axis axis, float length) const
{
    // The anchors are listed in three rows of three.
    const int index = static_cast<int>(alignment);
    // The column or row becomes 0, 0.5 or 1. Index 5 gives 1 horizontally and 0.5 vertically. This
    // is the share of the free room that goes before the content; content longer than the room
    // makes it negative, so centred content sticks out equally at both ends.
    const float share = static_cast<float>(axis == Horizontal ? index % 3 : index / 3) * 0.5F;
    return (axis == Horizontal ? padding.left : padding.top) + (Room(axis) - length) * share;
}

void LineLayout::Describe(TypeBuilder<LineLayout>& type)
{
    type.Base<LayoutGroup>().Field("spacing", &LineLayout::spacing).Field("stretch", &LineLayout::stretch);
}

std::optional<float> LineLayout::PreferredSize(Axis axis) const
{
    float length = 0.0F;
    float gap = 0.0F;
    for (const RectTransform* child : LayoutChildren()) {
        // The gap is 0 for the first child and `spacing` from then on. Three children of 10 with a
        // spacing of 5 need 40. Across the direction the longest child decides.
        length = axis == direction ? length + std::exchange(gap, spacing) + BaseLength(*child, axis)
                                   : std::max(length, PreferredSizeOf(*child, axis));
    }
    return length + padding.Total()[axis];
}

void LineLayout::Arrange(Axis axis)
{
    const auto children = LayoutChildren();
    if (axis != direction) {
        for (RectTransform* child : children) {
            const float length = stretch ? Room(axis) : PreferredSizeOf(*child, axis);
            PlaceChild(*child, axis, AlignedStart(axis, length), length);
        }
        return;
    }

    float flexibility = 0.0F;
    for (const RectTransform* child : children) {
        flexibility += FlexibilityOf(*child);
    }
    const float needed = *LineLayout::PreferredSize(axis) - padding.Total()[axis];
    // Spare room is split in proportion to flexibility: with 60 spare, children of 1 and 2 get 20
    // and 40 more. If the children need more than the room, nothing is spare and they run over it
    // at their base lengths.
    const float spare = flexibility > 0.0F ? std::max(Room(axis) - needed, 0.0F) : 0.0F;
    // When flexible children take up the spare room, the content fills the padding box and the
    // alignment makes no difference.
    float start = AlignedStart(axis, needed + spare);
    for (RectTransform* child : children) {
        const float share = spare > 0.0F ? spare * FlexibilityOf(*child) / flexibility : 0.0F;
        const float length = BaseLength(*child, axis) + share;
        PlaceChild(*child, axis, start, length);
        start += length + spacing;
    }
}

void RowLayout::Describe(TypeBuilder<RowLayout>& type)
{
    type.Base<LineLayout>();
}

void ColumnLayout::Describe(TypeBuilder<ColumnLayout>& type)
{
    type.Base<LineLayout>();
}

void GridLayout::Describe(TypeBuilder<GridLayout>& type)
{
    type.Base<LayoutGroup>()
        .Field("cellSize", &GridLayout::cellSize)
        .Field("spacing", &GridLayout::spacing)
        .Field("constraint", &GridLayout::constraint)
        .Field("constraintCount", &GridLayout::ConstraintCount, &GridLayout::SetConstraintCount);
}

void GridLayout::SetConstraintCount(int count)
{
    // `Shape` divides by this count, so it must not reach 0.
    constraintCount = std::max(count, 1);
    MarkLayoutDirty();
}

Vec2i GridLayout::Shape(int cellCount) const
{
    // Rounds up, so a partly filled line counts: 7 cells at 3 a line make 3 lines.
    const auto linesOf = [cellCount](int perLine) { return (cellCount + perLine - 1) / perLine; };
    int columns = constraintCount;
    if (constraint == GridConstraint::FixedRowCount) {
        // The row count is an upper bound, because the columns are rounded up: 4 cells in 3 rows
        // make 2 columns and thus 2 rows. An empty grid still gets one column, as the count is
        // divided by below.
        columns = std::max(linesOf(constraintCount), 1);
    } else if (constraint == GridConstraint::Flexible) {
        constexpr float Tolerance = 0.001F;
        // The last column needs no spacing after it, so one spacing is added to the room: cells of
        // 100 with a spacing of 10 fit 3 times in 320, as 330 / 110. The tolerance keeps a
        // rounding error from losing a column. The result depends on the current width, which must
        // be settled before heights are asked for.
        const int fitting = FloorToInt((Room(Horizontal) + spacing.x + Tolerance) / (cellSize.x + spacing.x));
        columns = std::max(std::min(fitting, cellCount), 1);
    }
    return {columns, linesOf(columns)};
}

float GridLayout::ContentLength(Axis axis, Vec2i shape) const
{
    // Without rows the subtraction alone would give a negative length.
    return std::max(static_cast<float>(shape[axis]) * (cellSize + spacing)[axis] - spacing[axis], 0.0F);
}

std::optional<float> GridLayout::PreferredSize(Axis axis) const
{
    return ContentLength(axis, Shape(static_cast<int>(LayoutChildren().size()))) + padding.Total()[axis];
}

void GridLayout::Arrange(Axis axis)
{
    const auto children = LayoutChildren();
    const Vec2i shape = Shape(static_cast<int>(children.size()));
    const float start = AlignedStart(axis, ContentLength(axis, shape));
    int index = 0;
    for (RectTransform* child : children) {
        // Integer division picks the cell: with 3 columns, index 5 is column 2 of row 1.
        const Vec2 cell(index % shape.x, index / shape.x);
        PlaceChild(*child, axis, start + (cell * (cellSize + spacing))[axis], cellSize[axis]);
        ++index;
    }
}

}  // namespace engine
