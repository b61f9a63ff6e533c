/*
 * Works out sprite, turn and collider for tiles whose look depends on their place. The chequer and
 * random tiles start from the plain tile's data and replace the sprite. The terrain and pipeline
 * tiles instead gather a bit mask of the neighbours that hold the same tile, turn it into a Shape
 * and hand that to ShowShape. Nothing is remembered between calls, so a cell's look follows from
 * its position and surroundings alone.
 */
#include "world/tiles/PaintingTiles.h"

#include <bit>

#include "board/model/Board.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/runtime/Random.h"
#include "engine/tilemaps/Tilemap.h"

namespace VEXO::Castellune {
namespace {

// Negative because TileRotation turns anticlockwise, while Compass and its mask bits run
// clockwise.
constexpr int QuarterTurn = -90;

/// Which sprite a cell shows, and by how many degrees it is turned.
struct Shape {
    std::size_t sprite;
    int rotation;
};

/// Clockwise from the top; a terrain mask has one bit for each.
constexpr int Compass[8][2] = {{0, 1}, {1, 1}, {1, 0}, {1, -1}, {0, -1}, {-1, -1}, {-1, 0}, {-1, 1}};
// The even directions: up, right, down and left. The odd bits are the corners.
constexpr unsigned SideBits = 0b01010101;

Vec3i Neighbour(Vec3i cell, int direction)
{
    return cell + Vec3i(Compass[direction][0], Compass[direction][1], 0);
}

Shape TerrainShape(unsigned mask)
{
    // The mask that each sprite is drawn for. Every other mask is one of these, turned.
    constexpr std::uint8_t Upright[] = {0, 1, 5, 7, 17, 21, 23, 29, 31, 85, 87, 95, 119, 127, 255};
    for (int turns = 0; turns < 4; ++turns) {
        for (std::size_t sprite = 0; sprite < std::size(Upright); ++sprite) {
            // Two bits are one quarter turn, as Compass has eight directions. Mask 4, right only,
            // is 1 rotated once, so it shows sprite 1 turned by -90. The rotation has to happen in
            // eight bits for left to wrap round to up.
            if (std::rotl(Upright[sprite], 2 * turns) == mask) {
                return {sprite, QuarterTurn * turns};
            }
        }
    }
    // Reached by a mask such as 2, a corner without its sides, which NeighbourMask never returns.
    throw InvalidOperationError("No terrain has the shape " + std::to_string(mask));
}

/// By the mask of up, right, down and left.
constexpr Shape PipelineShapes[16] = {{0, 0},   {2, 0},   {2, -90}, {1, -180}, {2, 0}, {2, 0},    {1, -270}, {3, -90},
                                      {2, -90}, {1, -90}, {2, -90}, {3, 0},    {1, 0}, {3, -270}, {3, -180}, {4, 0}};

void ShowShape(Shape shape, const std::vector<Asset<Sprite>>& sprites, TileColliderType collider, TileData& data)
{
    // With too short a sprite list the data keeps what the caller put there.
    if (shape.sprite < sprites.size()) {
        data.sprite = sprites[shape.sprite];
        data.transform = TileRotation(shape.rotation);
        data.flags = TileFlags::LockAll;
        data.colliderType = collider;
    }
}

}  // namespace

void BoardCellTile::Describe(TypeBuilder<BoardCellTile>& type)
{
    type.Base<BoardTile>().Field("whiteTile", &BoardCellTile::whiteTile).Field("blackTile", &BoardCellTile::blackTile);
}

void BoardCellTile::GetTileData(Vec3i cell, const Tilemap& tilemap, TileData& data) const
{
    const auto* board = tilemap.GetComponentInParent<Board>(Search::IncludeInactive);
    if (board != nullptr && board->Root() != nullptr && board->Grid() != nullptr) {
        // From here on the cell is counted on the root board. Without a board, root or grid it
        // keeps its own tilemap's count.
        cell = board->Root()->WorldToCell(board->CellToWorld(cell));
    }
    GetTileDataBase(cell, tilemap, data);
    // Tested against zero, not one, since the remainder of a negative odd sum is -1 in C++.
    data.sprite = (cell.x + cell.y) % 2 != 0 ? blackTile : whiteTile;
}

void BoardRandomTile::Describe(TypeBuilder<BoardRandomTile>& type)
{
    type.Base<BoardTile>().Field("m_Sprites", &BoardRandomTile::m_Sprites);
}

// Depends on the cell alone. Changing a constant or the order of the steps would give painted
// cells other sprites. The sum is kept in 64 bits so that the right shift can bring high bits down
// before the cast drops them.
std::int32_t BoardRandomTile::Seed(Vec3i cell)
{
    std::int64_t hash = cell.x;
    hash = (hash + 0xABCD1234LL) + (hash << 15);
    hash = (hash + 0x0987EFABLL) ^ (hash >> 11);
    hash ^= cell.y;
    hash = (hash + 0x46AC12FDLL) + (hash << 7);
    hash = (hash + 0xBE9730AFLL) ^ (hash << 11);
    return static_cast<std::int32_t>(hash);
}

std::size_t BoardRandomTile::Choose(Vec3i cell, std::size_t count)
{
    Random random(static_cast<std::uint32_t>(Seed(cell)));
    // Should the draw be exactly 1, the product would equal count, so it is held to the last
    // index. A count of zero would wrap round in the subtraction; GetTileData checks for that
    // first.
    return std::min(static_cast<std::size_t>(random.Value() * static_cast<float>(count)), count - 1);
}

void BoardRandomTile::GetTileData(Vec3i cell, const Tilemap& tilemap, TileData& data) const
{
    GetTileDataBase(cell, tilemap, data);
    if (!m_Sprites.empty()) {
        data.sprite = m_Sprites[Choose(cell, m_Sprites.size())];
    }
}

void BoardTerrainTile::Describe(TypeBuilder<BoardTerrainTile>& type)
{
    type.Base<BoardTile>().Field("m_Sprites", &BoardTerrainTile::m_Sprites);
}

unsigned BoardTerrainTile::NeighbourMask(Vec3i cell, const Tilemap& tilemap) const
{
    unsigned mask = 0;
    for (int direction = 0; direction < 8; ++direction) {
        mask |= TileValue(tilemap, Neighbour(cell, direction)) ? 1U << direction : 0U;
    }
    // A corner counts only between its two sides.
    const auto sides = static_cast<std::uint8_t>(mask & SideBits);
    // Shifting the sides by one each way leaves a corner bit only where both sides next to it are
    // set. With up, upper right, right and lower left held, the mask is 39 and the sides are 5;
    // the lower left drops out and 7 is returned.
    return sides | (mask & std::rotl(sides, 1) & std::rotr(sides, 1));
}

void BoardTerrainTile::GetTileData(Vec3i cell, const Tilemap& tilemap, TileData& data) const
{
    data.transform = Mat4(1.0F);
    data.color = Color::White();
    if (TileValue(tilemap, cell)) {
        ShowShape(TerrainShape(NeighbourMask(cell, tilemap)), m_Sprites, TileColliderType::Sprite, data);
    }
}

void BoardPipelineTile::Describe(TypeBuilder<BoardPipelineTile>& type)
{
    type.Base<BoardTile>().Field("m_Sprites", &BoardPipelineTile::m_Sprites);
}

void BoardPipelineTile::GetTileData(Vec3i cell, const Tilemap& tilemap, TileData& data) const
{
    data.transform = Mat4(1.0F);
    data.color = Color::White();
    unsigned mask = 0;
    for (int side = 0; side < 4; ++side) {
        // Doubling the side skips the corners in Compass, so the mask stays below 16 and fits
        // PipelineShapes.
        mask |= TileValue(tilemap, Neighbour(cell, 2 * side)) ? 1U << side : 0U;
    }
    if (TileValue(tilemap, cell)) {
        // Up and left give mask 1 + 8 = 9, the corner turned by -90; the corner sprite is drawn
        // for down and left.
        ShowShape(PipelineShapes[mask], m_Sprites, colliderType, data);
    }
}

}  // namespace VEXO::Castellune
