/*
 * Tests a cell's neighbours against a rule's pattern and picks the sprite and transform to go with
 * it. The public RuleMatches overloads differ only in how they map an offset on the board to a
 * place in the pattern, and Fits does the comparing for them. Random choices come from Perlin
 * noise at the cell's position, so they repeat for the same cell and scale.
 */
#include "world/tiles/TilingRule.h"

#include "engine/reflection/TypeBuilder.h"
#include "world/tiles/BoardTile.h"

namespace VEXO::Castellune {
namespace {

/// Far apart, so that a cell's sprite says nothing about its turn.
constexpr float SpriteNoiseOffset = 100000.0F;
// Added to both coordinates before scaling, so a smaller scale also brings the two noise regions
// closer together.
constexpr float TransformNoiseOffset = 200000.0F;

Mat4 Mirror(bool x, bool y)
{
    return Mat4(glm::mat2(x ? -1.0F : 1.0F, 0.0F, 0.0F, y ? -1.0F : 1.0F));
}

int Pick(float noise, int count)
{
    // Four choices and a noise of 0.6 give index 2; a noise of 1 would give 4 and is held to 3.
    // The count must be at least one, or the clamp's bounds would cross.
    return std::clamp(FloorToInt(noise * static_cast<float>(count)), 0, count - 1);
}

}  // namespace

void TilingRule::Describe(TypeBuilder<TilingRule>& type)
{
    type.Field("m_Neighbors", &TilingRule::m_Neighbors)
        .Field("m_Sprites", &TilingRule::m_Sprites)
        .Field("m_AnimationSpeed", &TilingRule::m_AnimationSpeed)
        .Field("m_PerlinScale", &TilingRule::m_PerlinScale)
        .Field("m_RuleTransform", &TilingRule::m_RuleTransform)
        .Field("m_Output", &TilingRule::m_Output)
        .Field("m_ColliderType", &TilingRule::m_ColliderType)
        .Field("m_RandomTransform", &TilingRule::m_RandomTransform)
        .AfterDeserialize(&TilingRule::CheckNeighborCount);
}

void TilingRule::CheckNeighborCount()
{
    // Fits looks up eight places by index, so a list of another length is refused as soon as it is
    // loaded.
    if (m_Neighbors.size() != NeighborCount) {
        throw FormatError("A tiling rule has eight neighbours");
    }
}

int TilingRule::GetIndexOfOffset(Vec3i offset)
{
    constexpr int Centre = 4;
    // The upper left (-1, 1) gives 0 and the lower right (1, -1) gives 8, which becomes 7 once the
    // centre is left out. The centre itself would share index 3 with the left neighbour, so
    // callers must skip it.
    const int index = offset.x - 3 * offset.y + Centre;
    return index >= Centre ? index - 1 : index;
}

Vec3i TilingRule::GetRotatedPos(Vec3i original, int rotation)
{
    switch (rotation) {
        case 90:
            // A quarter turn anticlockwise: (1, 0) becomes (0, 1). Angles other than 90, 180 and
            // 270 leave the offset as it is.
            return {-original.y, original.x, original.z};
        case 180:
            return {-original.x, -original.y, original.z};
        case 270:
            return {original.y, -original.x, original.z};
        default:
            return original;
    }
}

Vec3i TilingRule::GetMirroredPos(Vec3i original, bool mirrorX, bool mirrorY)
{
    return {mirrorX ? -original.x : original.x, mirrorY ? -original.y : original.y, original.z};
}

float TilingRule::GetPerlinValue(Vec3i position, float scale, float offset)
{
    const Vec2 point = (Vec2(position) + offset) * scale;
    return PerlinNoise(point.x, point.y);
}

Mat4 TilingRule::ApplyRandomTransform(Transform type, const Mat4& original, float perlinScale, Vec3i position)
{
    const float noise = GetPerlinValue(position, perlinScale, TransformNoiseOffset);
    switch (type) {
        case Transform::Rotated:
            // A random turn replaces the original transform, while a random mirror is combined
            // with it. A noise of 0.6 picks 2, a turn of -180.
            return TileRotation(-90 * Pick(noise, 4));
        case Transform::MirrorX:
            return original * Mirror(noise >= 0.5F, false);
        case Transform::MirrorY:
            return original * Mirror(false, noise >= 0.5F);
        default:
            return original;
    }
}

// The mapping runs from board to pattern, so the pattern itself is never copied or changed. The
// test stops at the first neighbour that does not fit, and a place marked DontCare is not asked
// about at all.
template <class Mapping>
bool TilingRule::Fits(Vec3i position, const SameTileTest& isThis, Mapping toPattern) const
{
    return std::ranges::all_of(BlockAround({}), [&](Vec3i offset) {
        if (offset == Vec3i()) {
            return true;
        }
        const Neighbor wanted = m_Neighbors.at(GetIndexOfOffset(toPattern(offset)));
        return wanted == Neighbor::DontCare || isThis(position + offset) == (wanted == Neighbor::This);
    });
}

bool TilingRule::RuleMatches(Vec3i position, const SameTileTest& isThis, int angle) const
{
    return Fits(position, isThis, [angle](Vec3i offset) { return GetRotatedPos(offset, angle); });
}

bool TilingRule::RuleMatches(Vec3i position, const SameTileTest& isThis, bool mirrorX, bool mirrorY) const
{
    return Fits(position, isThis, [=](Vec3i offset) { return GetMirroredPos(offset, mirrorX, mirrorY); });
}

std::optional<Mat4> TilingRule::RuleMatches(Vec3i position, const SameTileTest& isThis) const
{
    const int lastAngle = m_RuleTransform == Transform::Rotated ? 270 : 0;
    for (int angle = 0; angle <= lastAngle; angle += 90) {
        if (RuleMatches(position, isThis, angle)) {
            // Turning offsets anticlockwise amounts to turning the pattern clockwise, hence the
            // minus. If the pattern wants this tile above, angle 90 looks for it on the right, and
            // the sprite turns by -90 to match.
            return TileRotation(-angle);
        }
    }
    const bool mirrorX = m_RuleTransform == Transform::MirrorX;
    const bool mirrorY = m_RuleTransform == Transform::MirrorY;
    // The loop has already tried the pattern as drawn, so a mirrored fit counts only when that one
    // fails.
    if ((mirrorX || mirrorY) && RuleMatches(position, isThis, mirrorX, mirrorY)) {
        return Mirror(mirrorX, mirrorY);
    }
    return std::nullopt;
}

Sprite* TilingRule::SpriteAt(Vec3i position) const
{
    if (m_Sprites.empty()) {
        return nullptr;
    }
    // An animation also answers with its first sprite here; only Random consults the noise.
    if (m_Output != OutputSprite::Random) {
        return m_Sprites.front();
    }
    const float noise = GetPerlinValue(position, m_PerlinScale, SpriteNoiseOffset);
    return m_Sprites[Pick(noise, static_cast<int>(m_Sprites.size()))];
}

}  // namespace VEXO::Castellune
