/*
 * The default behaviour of a tile: it answers a tilemap from its own fields alone, the same for
 * each cell, and a subclass overrides a method where the answer should depend on the cell.
 */
#include "engine/tilemaps/Tile.h"

#include "engine/reflection/TypeBuilder.h"
#include "engine/tilemaps/Tilemap.h"

namespace engine {

void Tile::Describe(TypeBuilder<Tile>& type)
{
    type.Base<DataAsset>()
        .Field("sprite", &Tile::sprite)
        .Field("color", &Tile::color)
        .Field("flags", &Tile::flags)
        .Field("colliderType", &Tile::colliderType);
}

void Tile::RefreshTile(Vec3i cell, Tilemap& tilemap) const
{
    tilemap.RefreshTile(cell);
}

void Tile::GetTileData(Vec3i, const Tilemap&, TileData& data) const
{
    data = {sprite, color, transform, flags, colliderType};
}

std::optional<TileAnimation> Tile::GetTileAnimation(Vec3i, const Tilemap&) const
{
    return std::nullopt;
}

}  // namespace engine
