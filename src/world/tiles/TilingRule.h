// A pattern of neighbours and the sprites that it calls for. Rule tiles and object tiles share it.
#pragma once

#include "core/Engine.h"
#include "engine/tilemaps/Tile.h"

namespace VEXO::Castellune {

/// Tells whether a cell holds the tile whose rules are being tried.
using SameTileTest = std::function<bool(Vec3i)>;

struct TilingRule {
    enum class Neighbor { DontCare, This, NotThis };
    enum class Transform { Fixed, Rotated, MirrorX, MirrorY };
    enum class OutputSprite { Single, Random, Animation };

    static constexpr std::size_t NeighborCount = 8;

    static void Describe(TypeBuilder<TilingRule>& type);

    /// The place in `m_Neighbors` of an offset from the cell.
    static int GetIndexOfOffset(Vec3i offset);
    static Vec3i GetRotatedPos(Vec3i original, int rotation);
    static Vec3i GetMirroredPos(Vec3i original, bool mirrorX, bool mirrorY);
    static float GetPerlinValue(Vec3i position, float scale, float offset);
    static Mat4 ApplyRandomTransform(Transform type, const Mat4& original, float perlinScale, Vec3i position);

    bool RuleMatches(Vec3i position, const SameTileTest& isThis, int angle) const;
    bool RuleMatches(Vec3i position, const SameTileTest& isThis, bool mirrorX, bool mirrorY) const;
    /// Tries every way that `m_RuleTransform` allows, and tells how the sprite is to be turned or mirrored.
    std::optional<Mat4> RuleMatches(Vec3i position, const SameTileTest& isThis) const;
    /// Null when the rule has no sprites.
    Sprite* SpriteAt(Vec3i position) const;

    TilingRule CloneRule() const { return *this; }

    /// Row by row from the upper left, without the cell itself.
    std::vector<Neighbor> m_Neighbors = std::vector<Neighbor>(NeighborCount, Neighbor::DontCare);
    std::vector<Asset<Sprite>> m_Sprites{nullptr};
    float m_AnimationSpeed = 1.0F;
    float m_PerlinScale = 0.5F;
    Transform m_RuleTransform = Transform::Fixed;
    OutputSprite m_Output = OutputSprite::Single;
    TileColliderType m_ColliderType = TileColliderType::Sprite;
    Transform m_RandomTransform = Transform::Fixed;

private:
    void CheckNeighborCount();
    template <class Mapping>
    bool Fits(Vec3i position, const SameTileTest& isThis, Mapping toPattern) const;
};

constexpr std::string_view EnumNames(TilingRule::Neighbor)
{
    return "DontCare This NotThis";
}

constexpr std::string_view EnumNames(TilingRule::Transform)
{
    return "Fixed Rotated MirrorX MirrorY";
}

constexpr std::string_view EnumNames(TilingRule::OutputSprite)
{
    return "Single Random Animation";
}

}  // namespace VEXO::Castellune
