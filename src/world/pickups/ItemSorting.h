#pragma once

#include "core/Engine.h"
#include "engine/graphics/Sorting.h"

namespace VEXO::Castellune {

/// Where an item's body and shadow are drawn at each point of its travels. The play screen's canvas lies at UI 10.
struct ItemSorting {
    static const ItemSorting Lying;
    static const ItemSorting Gliding;
    static const ItemSorting AboveBoard;
    static const ItemSorting LeavingCounter;
    static const ItemSorting OnScreen;
    static const ItemSorting OnScreenRaisedShadow;

    /// Does nothing to an object without an object renderer.
    void ApplyTo(const SceneObject& item) const;

    SortingLayer bodyLayer;
    int bodyOrder;
    SortingLayer shadowLayer;
    int shadowOrder;
};

}  // namespace VEXO::Castellune
