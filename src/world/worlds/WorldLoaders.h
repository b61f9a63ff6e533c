// The two ways for content to ask for a chunk.
#pragma once

#include "core/scenes/SceneField.h"

namespace VEXO {
class SceneSystem;
}

namespace VEXO::Castellune {

class World;
class WorldChunk;
class WorldSystem;
struct WorldSystemSettings;

/// From a menu: loads the world-system scene, which then loads the chunk.
class WorldInitializer final : public Component {
public:
    static void Describe(TypeBuilder<WorldInitializer>& type);

    void Load();

private:
    Handle<WorldSystemSettings> settings;
    Handle<SceneSystem> sceneSystem;
    SceneField worldSystemScene;
    Asset<World> world;
    int worldChunkIndex = 0;
};

/// From another chunk.
class WorldLoader final : public Component {
public:
    static void Describe(TypeBuilder<WorldLoader>& type);

    WorldChunk Destination() const;
    void Load();

private:
    Handle<WorldSystem> worldSystem;
    Asset<World> world;
    int worldChunkIndex = 0;
};

}  // namespace VEXO::Castellune
