/*
 * Chooses the sprite of an object placed on a board layer from the objects around it.
 * SetUpRenderers tries the tile's rules for one object, and RefreshNeighbors repeats this for the
 * block around a cell, so that neighbours adapt when something there changes. The tile holds no
 * state per cell: the objects are looked up in the layer renderer each time.
 */
#include "world/tiles/BoardObjectTile.h"

#include "engine/reflection/TypeBuilder.h"
#include "presentation/renderers/BoardLayerRenderer.h"
#include "presentation/renderers/BoardSpriteRenderer.h"

namespace VEXO::Castellune {

void BoardObjectTile::Describe(TypeBuilder<BoardObjectTile>& type)
{
    type.Base<BoardTile>()
        .Field("prefab", &BoardObjectTile::prefab)
        .Field("shadow", &BoardObjectTile::shadow)
        .Field("allowMultipleInSamePosition", &BoardObjectTile::allowMultipleInSamePosition)
        .Field("sortingOrderOffset", &BoardObjectTile::sortingOrderOffset)
        .Field("shadowSortingOrderOffset", &BoardObjectTile::shadowSortingOrderOffset)
        .Field("m_TilingRules", &BoardObjectTile::m_TilingRules);
}

void BoardObjectTile::SetPrefab(BoardObjectRenderer* value)
{
    prefab = value;
}

void BoardObjectTile::SetUpRenderers(Vec3i position, BoardObjectRenderer* objectRenderer,
                                     const BoardLayerRenderer& layerRenderer) const
{
    // Only a sprite renderer has a body sprite to set, so other kinds, and null, are left alone.
    auto* spriteRenderer = dynamic_cast<BoardSpriteRenderer*>(objectRenderer);
    if (spriteRenderer == nullptr) {
        return;
    }
    // Neighbours are compared by tile address, so two tiles with equal settings still count as
    // different, as does an empty cell.
    const SameTileTest isThis = [&](Vec3i cell) {
        const BoardObjectRenderer* neighbour = layerRenderer.GetObjectRenderer(cell);
        return neighbour != nullptr && neighbour->Tile() == this;
    };
    // The order of the rules matters, since the first match wins. When none matches, the renderer
    // keeps the sprite it has.
    for (const TilingRule& rule : m_TilingRules) {
        if (rule.RuleMatches(position, isThis)) {
            spriteRenderer->SetBodySprite(rule.SpriteAt(position));
            return;
        }
    }
}

void BoardObjectTile::RefreshNeighbors(Vec3i cell, const BoardLayerRenderer& layerRenderer) const
{
    if (m_TilingRules.empty()) {
        return;
    }
    for (const Vec3i& near : BlockAround(cell)) {
        BoardObjectRenderer* neighbour = layerRenderer.GetObjectRenderer(near);
        if (neighbour != nullptr && neighbour->Tile() != nullptr) {
            // Asks the neighbour's own tile, because its rules, and what counts as the same tile,
            // may differ from this one's.
            neighbour->Tile()->SetUpRenderers(near, neighbour, layerRenderer);
        }
    }
}

void BoardObjectRuleTile::Describe(TypeBuilder<BoardObjectRuleTile>& type)
{
    type.Base<BoardObjectTile>();
}

}  // namespace VEXO::Castellune
