/*
 * Sizes the cells from the grid's own rectangle before the base class arranges them, when
 * `m_DynamicCellSize` is on.
 */
#include "ui/widgets/GridLayoutDynamic.h"

#include "engine/reflection/TypeBuilder.h"

using namespace engine;

void GridLayoutDynamic::Describe(TypeBuilder<GridLayoutDynamic>& type)
{
    type.Base<GridLayout>()
        .Field("m_DynamicCellSize", &GridLayoutDynamic::m_DynamicCellSize)
        .Field("m_DynamicCellAspectRatioFactor", &GridLayoutDynamic::m_DynamicCellAspectRatioFactor);
}

void GridLayoutDynamic::Arrange(Axis axis)
{
    if (m_DynamicCellSize) {
        RefreshDynamicCellSize();
    }
    GridLayout::Arrange(axis);
}

void GridLayoutDynamic::RefreshDynamicCellSize()
{
    if (constraint == GridConstraint::Flexible) {
        return;
    }
    // The axis along which the count is fixed: rows divide the height, columns the width.
    const Axis counted = constraint == GridConstraint::FixedRowCount ? Vertical : Horizontal;
    const auto count = static_cast<float>(ConstraintCount());
    // Every cell gives up half the padding, however many there are.
    const float length = rectTransform().Size()[counted] / count - spacing[counted] * (count - 1.0F) / count -
                         padding.Total()[counted] * 0.5F;
    // Without padding, 3 columns in a width of 320 with spacing 10 give 106.67 - 6.67 = 100. A
    // factor of 0.5 then makes the cells 100 by 50, as the next line restores the counted axis.
    cellSize = Vec2(length * m_DynamicCellAspectRatioFactor);
    cellSize[counted] = length;
}
