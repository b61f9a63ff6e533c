/*
 * Exposes a world's designer data to reflection and answers lookups of its chunks by scene. The
 * order of `chunks` carries meaning, since an index into it names a chunk and the front one is the
 * default.
 */
#include "world/worlds/World.h"

#include "engine/reflection/TypeBuilder.h"
#include "world/items/Item.h"

namespace VEXO::Castellune {

void InventoryPieceRequirement::Describe(TypeBuilder<InventoryPieceRequirement>& type)
{
    type.Field("item", &InventoryPieceRequirement::item).Field("amount", &InventoryPieceRequirement::amount);
}

void WorldItem::Describe(TypeBuilder<WorldItem>& type)
{
    type.Field("position", &WorldItem::position).Field("item", &WorldItem::item);
}

void World::Chunk::Describe(TypeBuilder<Chunk>& type)
{
    type.Field("startPosition", &Chunk::startPosition)
        .Field("scene", &Chunk::scene)
        .Field("requiredPieces", &Chunk::requiredPieces);
}

void World::Describe(TypeBuilder<World>& type)
{
    type.Base<DataAsset>()
        .Field("items", &World::items)
        .Field("pieces", &World::pieces)
        .Field("chunks", &World::chunks);
}

int World::IndexOf(std::string_view sceneName) const
{
    const auto found =
        std::ranges::find_if(chunks, [&](const Chunk& chunk) { return chunk.scene.SceneName() == sceneName; });
    // Without a match `found` is the end, so a world of three chunks gives 3, which `HasChunk`
    // rejects. Check the result before using it as an index.
    return static_cast<int>(found - chunks.begin());
}

const SceneField& World::GetScene() const
{
    // `front()` on an empty vector is undefined behaviour, hence the throw first.
    if (chunks.empty()) {
        throw ArgumentOutOfRangeError("The world " + name + " has no chunk");
    }
    return chunks.front().scene;
}

}  // namespace VEXO::Castellune
