/*
 * Stores tiles sparsely by cell and draws those in view. What a tile says about its cell is asked
 * for on first use and cached beside it by Resolve, through which GetTileData, GetSprite and Show
 * all go. RefreshTile drops that cache, so that the next use asks again. The bounds contain the
 * occupied cells but may be larger, and the renderer walks them, cut to the view, asking Show at
 * each position.
 */
#include "engine/tilemaps/Tilemap.h"

#include "engine/graphics/DrawList.h"
#include "engine/objects/Transform.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/runtime/Time.h"
#include "engine/tilemaps/Grid.h"

namespace engine {

void TilePatch::Describe(TypeBuilder<TilePatch>& type)
{
    type.Field("tile", &TilePatch::tile).Field("cells", &TilePatch::cells);
}

void Tilemap::Describe(TypeBuilder<Tilemap>& type)
{
    type.Base<Component>()
        .Field("tiles", &Tilemap::Patches, &Tilemap::SetPatches)
        .Field("color", &Tilemap::color)
        .Field("animationFrameRate", &Tilemap::animationFrameRate);
}

Tile* Tilemap::GetTile(Vec3i cell) const
{
    const auto found = cells.find(cell);
    return found != cells.end() ? found->second.tile.get() : nullptr;
}

void Tilemap::SetTile(Vec3i cell, Asset<Tile> tile)
{
    const Tile* old = GetTile(cell);
    // The cached data and animation go with the entry; a new tile written into the old entry would
    // go on showing them.
    cells.erase(cell);
    ++revision;
    if (tile) {
        cells[cell].tile = tile;
        Include(cell);
        tile->RefreshTile(cell, *this);
    }
    // Both tiles are told only once the map holds its new state, so an override that reads the
    // tilemap sees the cell as it now is.
    if (old != nullptr) {
        old->RefreshTile(cell, *this);
    }
}

void Tilemap::ClearAllTiles()
{
    cells.clear();
    bounds = {};
    ++revision;
}

void Tilemap::RefreshTile(Vec3i cell)
{
    if (const auto found = cells.find(cell); found != cells.end()) {
        // Resetting the data is enough: Resolve takes its absence as the sign to ask for the
        // animation again as well.
        found->second.data.reset();
    }
}

// The result points into the cell's cache, so it lasts until that cell is refreshed, set or
// cleared. Adding other cells does not move it.
const TileData* Tilemap::GetTileData(Vec3i cell) const
{
    const Cell* resolved = Resolve(cell);
    return resolved != nullptr ? &*resolved->data : nullptr;
}

const Sprite* Tilemap::GetSprite(Vec3i cell) const
{
    const auto shown = Show(cell);
    return shown ? shown->sprite : nullptr;
}

std::optional<Tilemap::Shown> Tilemap::Show(Vec3i cell) const
{
    const Cell* resolved = Resolve(cell);
    if (resolved == nullptr) {
        return std::nullopt;
    }
    const auto& animation = resolved->animation;
    if (!animation || animation->sprites.empty()) {
        return Shown{resolved->data->sprite, &*resolved->data};
    }
    const int count = static_cast<int>(animation->sprites.size());
    // The frame follows from the clock alone, so cells with the same animation keep in step
    // whenever they were set.
    const int frame = FloorToInt(Time::Now() * animationFrameRate * animation->speed);
    // With 4 sprites, rate 2 and speed 1.5, at 3 seconds the frame is 9 and the index 1. The
    // second remainder is for negative frames, from a negative rate or speed: -1 % 4 is -1, which
    // becomes 3, so the animation runs backwards.
    return Shown{animation->sprites[(frame % count + count) % count], &*resolved->data};
}

std::vector<Vec3i> Tilemap::OccupiedCells() const
{
    std::vector<Vec3i> occupied;
    for (const auto& [position, cell] : cells) {
        occupied.push_back(position);
    }
    // The hash map has no useful order. Sorting makes the result, and the patches built from it,
    // the same for the same cells.
    std::ranges::sort(occupied, {}, [](Vec3i cell) { return std::tuple(cell.z, cell.y, cell.x); });
    return occupied;
}

void Tilemap::CompressBounds()
{
    // Include can only grow the bounds, so they start again from empty, and stay empty if there
    // are no cells.
    bounds = {};
    for (const auto& [position, cell] : cells) {
        Include(position);
    }
}

Grid* Tilemap::LayoutGrid() const
{
    return GetComponentInParent<Grid>(Search::IncludeInactive);
}

Vec3 Tilemap::CellSize() const
{
    const Grid* grid = LayoutGrid();
    return grid != nullptr ? grid->cellSize : Grid::DefaultCellSize;
}

Vec3 Tilemap::CellToWorld(Vec3i cell) const
{
    return transform().ToWorld(Vec3(cell) * CellSize());
}

Vec3 Tilemap::CellCenterWorld(Vec3i cell) const
{
    // The half is added before the cell size is applied, so an axis of size 0 stays at 0: cell (2,
    // 0, 0) of size (1, 1, 0) has its centre at (2.5, 0.5, 0).
    return transform().ToWorld((Vec3(cell) + 0.5F) * CellSize());
}

Vec3i Tilemap::WorldToCell(Vec3 worldPoint) const
{
    return CellAt(transform().ToLocal(worldPoint), CellSize());
}

const Tilemap::Cell* Tilemap::Resolve(Vec3i position) const
{
    const auto found = cells.find(position);
    if (found == cells.end() || !found->second.tile) {
        return nullptr;
    }
    const Cell& cell = found->second;
    if (!cell.data) {
        // The default data is in place before the tile is asked. An override may therefore set
        // only some fields, and one that asks for this same cell gets the unfinished data instead
        // of recursing without end.
        cell.tile->GetTileData(position, *this, cell.data.emplace());
        cell.animation = cell.tile->GetTileAnimation(position, *this);
    }
    return &cell;
}

// A size of zero marks empty bounds; without that case the origin would be counted in. The upper
// end is exclusive: (0, 0, 0) and then (3, -1, 0) give position (0, -1, 0) and size (4, 2, 1).
void Tilemap::Include(Vec3i cell)
{
    const bool isFirst = bounds.size == Vec3i();
    const Vec3i min = isFirst ? cell : glm::min(bounds.position, cell);
    const Vec3i max = isFirst ? cell + 1 : glm::max(bounds.position + bounds.size, cell + 1);
    bounds = {min, max - min};
}

std::vector<TilePatch> Tilemap::Patches() const
{
    std::vector<TilePatch> patches;
    for (const Vec3i& cell : OccupiedCells()) {
        const Asset<Tile>& tile = cells.at(cell).tile;
        auto patch = std::ranges::find(patches, tile, &TilePatch::tile);
        if (patch == patches.end()) {
            patch = patches.insert(patch, {tile});
        }
        patch->cells.push_back(cell);
    }
    return patches;
}

// Tiles are not told of their cells here, as the map has just been cleared and holds no cached
// data to refresh. Where two patches name the same cell, the later one wins.
void Tilemap::SetPatches(const std::vector<TilePatch>& patches)
{
    ClearAllTiles();
    for (const TilePatch& patch : patches) {
        if (!patch.tile) {
            continue;
        }
        for (const Vec3i& cell : patch.cells) {
            cells[cell].tile = patch.tile;
        }
    }
    CompressBounds();
}

void TilemapRenderer::Describe(TypeBuilder<TilemapRenderer>& type)
{
    type.Base<Renderer>().Field("overhang", &TilemapRenderer::overhang);
}

Rect TilemapRenderer::LocalBounds() const
{
    const Tilemap* tilemap = GetComponent<Tilemap>();
    if (tilemap == nullptr) {
        return {};
    }
    const Vec3 cellSize = tilemap->CellSize();
    return Rect::FromMinMax(Vec3(tilemap->CellBounds().Min() - overhang) * cellSize,
                            Vec3(tilemap->CellBounds().Max() + overhang) * cellSize);
}

void TilemapRenderer::Draw(DrawList& list) const
{
    const Tilemap* tilemap = GetComponent<Tilemap>();
    const Mat4& toWorld = transform().LocalToWorld();
    if (tilemap == nullptr || glm::determinant(glm::mat2(toWorld)) == 0.0F) {
        return;
    }
    // Depth plays no part, and may be scaled to zero.
    Mat4 flat = toWorld;
    // With this column the determinant is that of the 2 by 2 part, just found not to be zero, so
    // the inverse exists.
    flat[2] = {0.0F, 0.0F, 1.0F, 0.0F};
    const Rect view = TransformRect(glm::inverse(flat), list.View());
    const Vec3 cellSize = tilemap->CellSize();
    const BoundsInt bounds = tilemap->CellBounds();
    // The overhang is taken off the bounds before the clamp and given back after it, so the range
    // never leaves the bounds. With columns 0 to 9, an overhang of 1 and a view over columns 4 to
    // 6, it runs from 3 to 7; with a view over 20 to 25 it is 19 to 9, and nothing is drawn.
    const Vec3i first = glm::max(bounds.Min() + overhang, CellAt({view.Min(), 0.0F}, cellSize)) - overhang;
    const Vec3i last = glm::min(bounds.Max() - 1 - overhang, CellAt({view.Max(), 0.0F}, cellSize)) + overhang;
    const Color tint = tilemap->color * material.color;
    const Mat4 untransformed(1.0F);

    for (int y = last.y; y >= first.y; --y) {
        for (int x = first.x; x <= last.x; ++x) {
            // The view says nothing about depth, so all layers are visited. A cell's z decides
            // only its turn, as each layer is placed at local depth 0.
            for (int z = bounds.position.z; z < bounds.position.z + bounds.size.z; ++z) {
                const auto shown = tilemap->Show({x, y, z});
                if (!shown || shown->sprite == nullptr) {
                    continue;
                }
                const TileData& data = *shown->data;
                Mat4 placed = toWorld;
                placed[3] = toWorld * glm::vec4((Vec2(x, y) + 0.5F) * Vec2(cellSize), 0.0F, 1.0F);
                list.AddSprite(*shown->sprite, data.transform == untransformed ? placed : placed * data.transform,
                               data.color * tint);
            }
        }
    }
}

}  // namespace engine
