// One of the layers that boards are drawn in, shared by all boards.
#pragma once

#include "core/Engine.h"
#include "engine/graphics/Sorting.h"

namespace VEXO::Castellune {

/// Which of its board's colliders a layer's tiles make.
enum class BoardCollisionLayer { None, Navigation, Cells, Obstacles };
constexpr std::string_view EnumNames(BoardCollisionLayer)
{
    return "None Navigation Cells Obstacles";
}

class BoardLayer final : public DataAsset {
public:
    static void Describe(TypeBuilder<BoardLayer>& type);

    bool mandatory = false;
    BoardCollisionLayer collisionLayer = BoardCollisionLayer::None;
    SortingLayer sortingLayerID = SortingLayer::Default;
    int sortingOrder = 0;
    /// Added to the tilemap's order on a root board, so that the same layer of a sub-board can cover it.
    int sortingOrderRootOffset = 0;
    bool visible = true;
};

}  // namespace VEXO::Castellune
