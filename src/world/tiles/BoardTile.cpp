/*
 * Keeps what a painted tile knows of layers and navigation, and gives subclasses the helpers for
 * looks that depend on neighbours. Navigation cells are stored as offsets from the tile, and
 * become board cells only when GetNavigationCells adds an origin. Adding and removing by cell both
 * search with IndexOfNavigationCell, whose optional flag narrows the match to open or closed
 * entries.
 */
#include "world/tiles/BoardTile.h"

#include "engine/reflection/TypeBuilder.h"
#include "engine/runtime/Random.h"
#include "engine/tilemaps/Tilemap.h"
#include "presentation/renderers/BoardLayer.h"

namespace VEXO::Castellune {

void BoardTile::Describe(TypeBuilder<BoardTile>& type)
{
    type.Base<Tile>()
        .Field("navigationCells", &BoardTile::navigationCells)
        .Field("preferredLayers", &BoardTile::preferredLayers);
}

BoardLayer* BoardTile::GetPreferredLayer(BoardLayer* potentialLayer, bool strict) const
{
    if (std::find(preferredLayers.begin(), preferredLayers.end(), potentialLayer) != preferredLayers.end()) {
        return potentialLayer;
    }
    if (strict || preferredLayers.empty()) {
        return nullptr;
    }
    // An empty list has already returned above, so there is at least one layer to draw from.
    return preferredLayers[GetRandom().Range(0, static_cast<int>(preferredLayers.size()))];
}

std::vector<Vec3i> BoardTile::GetNavigationCells(Vec3i origin, bool navigable) const
{
    std::vector<Vec3i> cells;
    for (const NavigationCell& entry : navigationCells) {
        if (entry.navigable == navigable) {
            cells.push_back(origin + Vec3i(entry.cell.x, entry.cell.y, 0));
        }
    }
    return cells;
}

int BoardTile::IndexOfNavigationCell(Vec3i cell, std::optional<bool> navigable) const
{
    const auto found = std::ranges::find_if(navigationCells, [&](const NavigationCell& entry) {
        // Both sides are cut to x and y, so (2, 1, 0) finds an entry at (2, 1, 5). Without a flag
        // open and closed entries both match, and the first one wins.
        return Vec2i(entry.cell) == Vec2i(cell) && (!navigable || entry.navigable == *navigable);
    });
    return found == navigationCells.end() ? -1 : static_cast<int>(found - navigationCells.begin());
}

void BoardTile::AddNavigationCell(Vec3i cell, bool navigable)
{
    if (IndexOfNavigationCell(cell, false) < 0) {
        navigationCells.push_back({cell, navigable});
    }
}

void BoardTile::RemoveNavigationCell(Vec3i cell)
{
    // Searches without a flag, so the first entry for the cell goes, be it open or closed.
    if (const int index = IndexOfNavigationCell(cell); index >= 0) {
        RemoveNavigationCellAt(index);
    }
}

void BoardTile::RemoveNavigationCellAt(int index)
{
    if (index < 0 || index >= std::ssize(navigationCells)) {
        throw ArgumentOutOfRangeError("The tile " + name + " has no navigation cell " + std::to_string(index));
    }
    navigationCells.erase(navigationCells.begin() + index);
}

void BoardTile::GetTileDataBase(Vec3i cell, const Tilemap& tilemap, TileData& data) const
{
    // Names Tile outright, which keeps the call from being virtual: a subclass can use this inside
    // its own GetTileData without coming back to itself.
    Tile::GetTileData(cell, tilemap, data);
}

bool BoardTile::TileValue(const Tilemap& tilemap, Vec3i cell) const
{
    return tilemap.GetTile(cell) == this;
}

void BoardTile::RefreshSameTilesAround(Vec3i cell, Tilemap& tilemap) const
{
    for (const Vec3i& near : BlockAround(cell)) {
        if (TileValue(tilemap, near)) {
            tilemap.RefreshTile(near);
        }
    }
}

std::array<Vec3i, 9> BlockAround(Vec3i cell)
{
    std::array<Vec3i, 9> block;
    for (int index = 0; index < std::ssize(block); ++index) {
        // Index 0 gives the offset (-1, -1), 4 the cell itself and 8 the offset (1, 1).
        block[index] = cell + Vec3i(index % 3 - 1, index / 3 - 1, 0);
    }
    return block;
}

Mat4 TileRotation(int degrees)
{
    // Rounded, since tiles only make quarter turns and the least error would show as a seam.
    const float radians = glm::radians(static_cast<float>(degrees));
    const float cosine = std::round(std::cos(radians));
    const float sine = std::round(std::sin(radians));
    // glm takes columns first, so 90 degrees gives the columns (0, 1) and (-1, 0), and what
    // pointed right points up.
    return Mat4(glm::mat2(cosine, sine, -sine, cosine));
}

}  // namespace VEXO::Castellune
