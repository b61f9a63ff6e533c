// Describes objects that are placed on a board layer rather than painted, such as move hints.
#pragma once

#include "world/tiles/BoardTile.h"
#include "world/tiles/TilingRule.h"

namespace VEXO::Castellune {

class BoardLayerRenderer;
class BoardObjectRenderer;

class BoardObjectTile : public BoardTile {
public:
    static void Describe(TypeBuilder<BoardObjectTile>& type);

    BoardObjectRenderer* Prefab() const { return prefab; }
    void SetPrefab(BoardObjectRenderer* value);
    Sprite* Shadow() const { return shadow; }
    void SetShadow(Sprite* value) { shadow = value; }
    bool AllowMultipleInSamePosition() const { return allowMultipleInSamePosition; }
    /// Added to the order of the object's layer, and for the shadow to that of the navigation layer.
    int SortingOrderOffset() const { return sortingOrderOffset; }
    int ShadowSortingOrderOffset() const { return shadowSortingOrderOffset; }
    void SetShadowSortingOrderOffset(int value) { shadowSortingOrderOffset = value; }

    /// Gives a sprite renderer the sprite of the first rule that fits the objects around it, never turned.
    void SetUpRenderers(Vec3i position, BoardObjectRenderer* objectRenderer,
                        const BoardLayerRenderer& layerRenderer) const;
    /// When this tile has rules, sets up the objects of the 3×3 block, each by its own tile.
    void RefreshNeighbors(Vec3i cell, const BoardLayerRenderer& layerRenderer) const;

private:
    Handle<BoardObjectRenderer> prefab;
    Asset<Sprite> shadow;
    bool allowMultipleInSamePosition = false;
    int sortingOrderOffset = 0;
    int shadowSortingOrderOffset = 0;
    std::vector<TilingRule> m_TilingRules;
};

class BoardObjectRuleTile final : public BoardObjectTile {
public:
    static void Describe(TypeBuilder<BoardObjectRuleTile>& type);
};

}  // namespace VEXO::Castellune
