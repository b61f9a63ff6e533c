// Tiles that choose their sprite from where they are: by chequer, by chance, or by the shape they make together.
#pragma once

#include "world/tiles/BoardTile.h"

namespace VEXO::Castellune {

/// A chessboard pattern, counted on the root board so that it lines up across sub-boards.
class BoardCellTile final : public BoardTile {
public:
    static void Describe(TypeBuilder<BoardCellTile>& type);

    void GetTileData(Vec3i cell, const Tilemap& tilemap, TileData& data) const override;

    Asset<Sprite> whiteTile;
    Asset<Sprite> blackTile;
};

/// Any of its sprites, but always the same one on the same cell.
class BoardRandomTile final : public BoardTile {
public:
    static void Describe(TypeBuilder<BoardRandomTile>& type);

    static std::int32_t Seed(Vec3i cell);
    /// The index that a cell draws among `count` choices, of which there is at least one.
    static std::size_t Choose(Vec3i cell, std::size_t count);

    void GetTileData(Vec3i cell, const Tilemap& tilemap, TileData& data) const override;

    std::vector<Asset<Sprite>> m_Sprites;
};

/// The edges of an area: one of fifteen sprites, turned, by which of the eight neighbours hold this tile.
class BoardTerrainTile final : public BoardTile {
public:
    static void Describe(TypeBuilder<BoardTerrainTile>& type);

    void RefreshTile(Vec3i cell, Tilemap& tilemap) const override { RefreshSameTilesAround(cell, tilemap); }
    void GetTileData(Vec3i cell, const Tilemap& tilemap, TileData& data) const override;

    std::vector<Asset<Sprite>> m_Sprites;

private:
    unsigned NeighbourMask(Vec3i cell, const Tilemap& tilemap) const;
};

/// A path. Its sprites are the lone piece, the corner, the straight piece, the fork and the cross.
class BoardPipelineTile final : public BoardTile {
public:
    static void Describe(TypeBuilder<BoardPipelineTile>& type);

    void RefreshTile(Vec3i cell, Tilemap& tilemap) const override { RefreshSameTilesAround(cell, tilemap); }
    void GetTileData(Vec3i cell, const Tilemap& tilemap, TileData& data) const override;

    std::vector<Asset<Sprite>> m_Sprites;
};

}  // namespace VEXO::Castellune
