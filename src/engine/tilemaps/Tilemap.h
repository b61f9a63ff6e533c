#pragma once

#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/graphics/Renderer.h"
#include "engine/tilemaps/Tile.h"

namespace engine {

class Grid;

/// The cells that hold one tile. Content writes `tiles: [{ tile: tiles/Sand, cells: [[0, 0], [1, 0]] }]`.
struct TilePatch {
    static void Describe(TypeBuilder<TilePatch>& type);

    Asset<Tile> tile;
    std::vector<Vec3i> cells;
};

/// Tiles on cells, counted from its own object, at the cell size of the `Grid` on or above it (else one unit).
/// A tile is asked for a cell's data when that is first needed after a refresh.
class Tilemap final : public Component {
public:
    static void Describe(TypeBuilder<Tilemap>& type);

    bool HasTile(Vec3i cell) const { return cells.contains(cell); }
    Tile* GetTile(Vec3i cell) const;
    template <class T>
    T* GetTile(Vec3i cell) const
    {
        return dynamic_cast<T*>(GetTile(cell));
    }
    /// Null empties the cell.
    void SetTile(Vec3i cell, Asset<Tile> tile);
    void ClearAllTiles();
    void RefreshTile(Vec3i cell);

    /// Null for an empty cell.
    const TileData* GetTileData(Vec3i cell) const;
    /// What the cell shows now, animation included.
    const Sprite* GetSprite(Vec3i cell) const;
    struct Shown {
        const Sprite* sprite;
        const TileData* data;
    };
    /// The cell's sprite and data together, in one look-up, for drawing; nothing for an empty cell.
    std::optional<Shown> Show(Vec3i cell) const;
    /// Row by row from the lower left.
    std::vector<Vec3i> OccupiedCells() const;
    /// Grows with the tiles that are set; only `CompressBounds` and `ClearAllTiles` shrink it.
    BoundsInt CellBounds() const { return bounds; }
    void CompressBounds();
    /// Changes whenever a tile is set or cleared.
    std::uint32_t Revision() const { return revision; }

    Grid* LayoutGrid() const;
    Vec3 CellSize() const;
    /// The cell's lower left corner.
    Vec3 CellToWorld(Vec3i cell) const;
    Vec3 CellCenterWorld(Vec3i cell) const;
    Vec3i WorldToCell(Vec3 worldPoint) const;

    Color color = Color::White();
    /// Sprites a second, at an animation speed of 1.
    float animationFrameRate = 1.0F;

private:
    struct Cell {
        Asset<Tile> tile;
        mutable std::optional<TileData> data;
        mutable std::optional<TileAnimation> animation;
    };

    const Cell* Resolve(Vec3i cell) const;
    void Include(Vec3i cell);
    std::vector<TilePatch> Patches() const;
    void SetPatches(const std::vector<TilePatch>& patches);

    std::unordered_map<Vec3i, Cell> cells;
    BoundsInt bounds;
    std::uint32_t revision = 0;
};

/// Draws the cells in view of the tilemap on its object, the upper rows first.
class TilemapRenderer final : public Renderer {
public:
    static void Describe(TypeBuilder<TilemapRenderer>& type);

    Rect LocalBounds() const override;
    void Draw(DrawList& list) const override;

    /// How many cells a sprite may reach beyond its own.
    int overhang = 1;
};

}  // namespace engine
