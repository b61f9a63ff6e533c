// The base of the tiles that boards are painted with.
#pragma once

#include "board/model/NavigationCell.h"
#include "engine/tilemaps/Tile.h"

namespace VEXO::Castellune {

class BoardLayer;

class BoardTile : public Tile {
public:
    static void Describe(TypeBuilder<BoardTile>& type);

    /// The first is the tile's own layer.
    const std::vector<Asset<BoardLayer>>& PreferredLayers() const { return preferredLayers; }
    /// `potentialLayer` when it is a preferred one; else null, or unless `strict` any of them at random.
    BoardLayer* GetPreferredLayer(BoardLayer* potentialLayer, bool strict) const;

    /// The cells that a tile at `origin` opens, or closes. Here and below, the z of a navigation cell plays no part.
    std::vector<Vec3i> GetNavigationCells(Vec3i origin, bool navigable) const;
    /// -1 when there is none.
    int IndexOfNavigationCell(Vec3i cell, std::optional<bool> navigable = std::nullopt) const;
    /// Does nothing for a cell that is already closed.
    void AddNavigationCell(Vec3i cell, bool navigable);
    void RemoveNavigationCell(Vec3i cell);
    void RemoveNavigationCellAt(int index);

    /// The plain tile's answer, whatever a subclass makes of it.
    void GetTileDataBase(Vec3i cell, const Tilemap& tilemap, TileData& data) const;

protected:
    /// Whether the cell holds this very asset.
    bool TileValue(const Tilemap& tilemap, Vec3i cell) const;
    /// Refreshes the cells of the 3×3 block that hold this tile.
    void RefreshSameTilesAround(Vec3i cell, Tilemap& tilemap) const;

private:
    std::vector<NavigationCell> navigationCells;
    std::vector<Asset<BoardLayer>> preferredLayers;
};

/// A cell and its eight neighbours, row by row from the lower left.
std::array<Vec3i, 9> BlockAround(Vec3i cell);
/// A tile's transform that turns it anticlockwise.
Mat4 TileRotation(int degrees);

}  // namespace VEXO::Castellune
