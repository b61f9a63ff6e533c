#pragma once

#include "engine/ui/Layout.h"

/// A grid whose cells can grow and shrink with its rectangle.
class GridLayoutDynamic final : public engine::GridLayout {
public:
    static void Describe(engine::TypeBuilder<GridLayoutDynamic>& type);

    void Arrange(engine::Axis axis) override;
    /// Needs a fixed count of rows or columns.
    void RefreshDynamicCellSize();

    bool m_DynamicCellSize = false;
    /// A cell's length along the axis that is not counted, over its length along the one that is.
    float m_DynamicCellAspectRatioFactor = 1.0F;
};
