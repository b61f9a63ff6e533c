// A tile whose sprite is that of the first rule that fits its neighbours.
#pragma once

#include "world/tiles/BoardTile.h"
#include "world/tiles/TilingRule.h"

namespace VEXO::Castellune {

class BoardRuleTile final : public BoardTile {
public:
    static void Describe(TypeBuilder<BoardRuleTile>& type);

    void RefreshTile(Vec3i cell, Tilemap& tilemap) const override;
    void GetTileData(Vec3i cell, const Tilemap& tilemap, TileData& data) const override;
    /// From the first fitting rule that is an animation, even when an earlier rule gave the sprite.
    std::optional<TileAnimation> GetTileAnimation(Vec3i cell, const Tilemap& tilemap) const override;

    Asset<Sprite> m_DefaultSprite;
    TileColliderType m_DefaultColliderType = TileColliderType::Sprite;
    std::vector<TilingRule> m_TilingRules;

private:
    SameTileTest TestOn(const Tilemap& tilemap) const;
};

}  // namespace VEXO::Castellune
