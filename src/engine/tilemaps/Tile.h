#pragma once

#include <optional>
#include <vector>

#include "engine/graphics/Sprite.h"
#include "engine/math/Color.h"

namespace engine {

class Tilemap;

enum class TileFlags { None = 0, LockColor = 1, LockTransform = 2, LockAll = 3 };
constexpr std::string_view EnumNames(TileFlags)
{
    return "None LockColor LockTransform LockAll";
}

enum class TileColliderType { None, Sprite, Grid };
constexpr std::string_view EnumNames(TileColliderType)
{
    return "None Sprite Grid";
}

/// How one cell looks. The sprite's pivot sits on the cell's centre, about which the transform acts.
struct TileData {
    Asset<Sprite> sprite;
    Color color = Color::White();
    Mat4 transform{1.0F};
    TileFlags flags = TileFlags::None;
    TileColliderType colliderType = TileColliderType::None;
};

struct TileAnimation {
    std::vector<Asset<Sprite>> sprites;
    /// Multiplies the tilemap's frame rate.
    float speed = 1.0F;
};

/// What a tilemap's cells are painted with. A tile is shared, so it keeps nothing about any one cell.
class Tile : public DataAsset {
public:
    static void Describe(TypeBuilder<Tile>& type);

    /// The tile was put on or taken off the cell: tells the tilemap which cells that changes. By default that one.
    virtual void RefreshTile(Vec3i cell, Tilemap& tilemap) const;
    /// By default copies the fields below.
    virtual void GetTileData(Vec3i cell, const Tilemap& tilemap, TileData& data) const;
    /// By default a cell is not animated.
    virtual std::optional<TileAnimation> GetTileAnimation(Vec3i cell, const Tilemap& tilemap) const;

    Asset<Sprite> sprite;
    Color color = Color::White();
    Mat4 transform{1.0F};
    TileFlags flags = TileFlags::LockColor;
    TileColliderType colliderType = TileColliderType::Sprite;
};

}  // namespace engine
