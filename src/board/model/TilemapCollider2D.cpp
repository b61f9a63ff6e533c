/*
 * Answers point and bounds queries from the tiles of the tilemap on the same object, which is
 * looked up on first use and then kept.
 */
#include "board/model/TilemapCollider2D.h"

#include "engine/reflection/TypeBuilder.h"
#include "engine/tilemaps/Tilemap.h"

namespace VEXO::Castellune {

void TilemapCollider2D::Describe(TypeBuilder<TilemapCollider2D>& type)
{
    type.Base<Collider2D>();
}

bool TilemapCollider2D::OverlapPoint(Vec2 worldPoint) const
{
    const Tilemap& tiles = Tiles();
    const Vec3i cell = tiles.WorldToCell(Vec3(worldPoint, 0.0F));
    // A null result counts as a miss, so it is tested before the collider type is read.
    const TileData* data = tiles.GetTileData({cell.x, cell.y, 0});
    return data != nullptr && data->colliderType != TileColliderType::None;
}

Bounds TilemapCollider2D::WorldBounds() const
{
    const Tilemap& tiles = Tiles();
    const BoundsInt cells = tiles.CellBounds();
    // The box spans the tilemap's cell bounds whatever the collider types, so it can be larger
    // than the area that `OverlapPoint` accepts.
    return Bounds::FromMinMax(tiles.CellToWorld({cells.Min().x, cells.Min().y, 0}),
                              tiles.CellToWorld({cells.Max().x, cells.Max().y, 0}));
}

std::uint32_t TilemapCollider2D::Revision() const
{
    return Tiles().Revision();
}

const Tilemap& TilemapCollider2D::Tiles() const
{
    // The object must carry a tilemap, since the result is dereferenced.
    if (!tilemap) {
        tilemap = GetComponent<Tilemap>();
    }
    return *tilemap;
}

}  // namespace VEXO::Castellune
