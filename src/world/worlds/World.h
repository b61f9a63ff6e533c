// A world of the adventure: its chunks, each a scene, in the order in which they are played.
#pragma once

#include <vector>

#include "core/scenes/SceneField.h"

namespace VEXO {
class Item;
}

namespace VEXO::Castellune {

/// What the inventory must hold when play starts in a chunk.
struct InventoryPieceRequirement {
    static void Describe(TypeBuilder<InventoryPieceRequirement>& type);

    Asset<Item> item;
    int amount = 1;
};

struct WorldItem {
    static void Describe(TypeBuilder<WorldItem>& type);

    Vec3 position;
    Asset<Item> item;
};

class World final : public DataAsset {
public:
    struct Chunk {
        static void Describe(TypeBuilder<Chunk>& type);

        /// A note for designers: the hero starts where the chunk's map places it.
        Vec3 startPosition;
        SceneField scene;
        std::vector<InventoryPieceRequirement> requiredPieces;
    };

    static void Describe(TypeBuilder<World>& type);

    const std::vector<Chunk>& Chunks() const { return chunks; }
    bool HasChunk(int index) const { return index >= 0 && index < std::ssize(chunks); }
    /// Of the first chunk with that scene; the number of chunks when there is none.
    int IndexOf(std::string_view sceneName) const;
    /// The first chunk's. Throws `ArgumentOutOfRangeError` for a world without chunks.
    const SceneField& GetScene() const;

private:
    /// Notes for designers, which change nothing at run time.
    std::vector<WorldItem> items;
    std::vector<Handle<SceneObject>> pieces;
    std::vector<Chunk> chunks;
};

/// Names one chunk of one world.
class WorldChunk {
public:
    WorldChunk(World* world, int chunkIndex) : world(world), chunkIndex(chunkIndex) {}

    World* GetWorld() const { return world; }
    int ChunkIndex() const { return chunkIndex; }

private:
    Asset<World> world;
    int chunkIndex;
};

}  // namespace VEXO::Castellune
