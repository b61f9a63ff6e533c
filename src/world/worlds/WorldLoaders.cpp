/*
 * Passes a world and chunk index set in content on to whatever can load them. The initializer
 * leaves its choice in the shared settings, where the world system picks it up once its scene is
 * created, while the loader calls a world system that is already running.
 */
#include "world/worlds/WorldLoaders.h"

#include "engine/reflection/TypeBuilder.h"
#include "shell/scenes/SceneSystem.h"
#include "world/worlds/WorldSystem.h"

namespace VEXO::Castellune {

void WorldInitializer::Describe(TypeBuilder<WorldInitializer>& type)
{
    type.Base<Component>()
        .Inject(&WorldInitializer::settings)
        .Inject(&WorldInitializer::sceneSystem)
        .Field("worldSystemScene", &WorldInitializer::worldSystemScene)
        .Field("world", &WorldInitializer::world)
        .Field("worldChunkIndex", &WorldInitializer::worldChunkIndex)
        .Method("Load", &WorldInitializer::Load);
}

void WorldInitializer::Load()
{
    // Must come before the scene load, as the new world system reads the choice when it is
    // created.
    settings->ChooseAutoWorld(world, worldChunkIndex);
    sceneSystem->LoadSceneAsync(worldSystemScene).UnloadNonActiveBeforeLoad(true);
}

void WorldLoader::Describe(TypeBuilder<WorldLoader>& type)
{
    type.Base<Component>()
        .Inject(&WorldLoader::worldSystem)
        .Field("world", &WorldLoader::world)
        .Field("worldChunkIndex", &WorldLoader::worldChunkIndex)
        .Method("Load", &WorldLoader::Load);
}

WorldChunk WorldLoader::Destination() const
{
    return {world, worldChunkIndex};
}

void WorldLoader::Load()
{
    // Throws when the world is null, the chunk does not exist or it is already the current one.
    worldSystem->LoadWorld(world, worldChunkIndex);
}

}  // namespace VEXO::Castellune
