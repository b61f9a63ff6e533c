/*
 * Picks a painted cell's sprite, collider, transform and animation by matching rules against the
 * cells around it. RefreshTile marks the cells whose look may depend on a change, while
 * GetTileData and GetTileAnimation work out the answer for one cell from the tilemap alone. Both
 * use the test from TestOn to tell which neighbours count as the same tile.
 */
#include "world/tiles/BoardRuleTile.h"

#include "engine/reflection/TypeBuilder.h"
#include "engine/tilemaps/Tilemap.h"

namespace VEXO::Castellune {

void BoardRuleTile::Describe(TypeBuilder<BoardRuleTile>& type)
{
    type.Base<BoardTile>()
        .Field("m_DefaultSprite", &BoardRuleTile::m_DefaultSprite)
        .Field("m_DefaultColliderType", &BoardRuleTile::m_DefaultColliderType)
        .Field("m_TilingRules", &BoardRuleTile::m_TilingRules);
}

void BoardRuleTile::RefreshTile(Vec3i cell, Tilemap& tilemap) const
{
    // Without rules the look does not depend on the neighbours, so refreshing the cell alone is
    // enough.
    if (m_TilingRules.empty()) {
        tilemap.RefreshTile(cell);
        return;
    }
    for (const Vec3i& near : BlockAround(cell)) {
        tilemap.RefreshTile(near);
    }
}

void BoardRuleTile::GetTileData(Vec3i cell, const Tilemap& tilemap, TileData& data) const
{
    // Filled in first, so that a cell which no rule fits still gets complete data.
    data.sprite = m_DefaultSprite;
    data.colliderType = m_DefaultColliderType;
    data.flags = TileFlags::LockTransform;
    data.transform = Mat4(1.0F);

    const SameTileTest isThis = TestOn(tilemap);
    for (const TilingRule& rule : m_TilingRules) {
        if (const std::optional<Mat4> turn = rule.RuleMatches(cell, isThis)) {
            data.sprite = rule.SpriteAt(cell);
            data.colliderType = rule.m_ColliderType;
            // The random transform builds on the turn with which the rule matched; other outputs
            // use that turn as it is.
            data.transform =
                rule.m_Output == TilingRule::OutputSprite::Random
                    ? TilingRule::ApplyRandomTransform(rule.m_RandomTransform, *turn, rule.m_PerlinScale, cell)
                    : *turn;
            return;
        }
    }
}

std::optional<TileAnimation> BoardRuleTile::GetTileAnimation(Vec3i cell, const Tilemap& tilemap) const
{
    const SameTileTest isThis = TestOn(tilemap);
    for (const TilingRule& rule : m_TilingRules) {
        // The cheap checks come before the match. Rules with another output are passed over, and
        // so are those without sprites.
        if (rule.m_Output == TilingRule::OutputSprite::Animation && !rule.m_Sprites.empty() &&
            rule.RuleMatches(cell, isThis)) {
            return TileAnimation{rule.m_Sprites, rule.m_AnimationSpeed};
        }
    }
    return std::nullopt;
}

SameTileTest BoardRuleTile::TestOn(const Tilemap& tilemap) const
{
    // The test keeps a reference to the tilemap and a pointer to this tile, so it must not outlive
    // either; the callers use it only as a local.
    return [this, &tilemap](Vec3i cell) { return TileValue(tilemap, cell); };
}

}  // namespace VEXO::Castellune
