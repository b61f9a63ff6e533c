// Keeps one chunk scene loaded beside the world-system scene, and remembers which.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/injection/ServiceInstaller.h"
#include "shell/scenes/SceneAsyncOperation.h"
#include "world/worlds/World.h"
#include "world/worlds/WorldSystemSettings.h"

namespace VEXO {
class SceneSystem;
}

namespace VEXO::Castellune {

class WorldContext;

/// A saver that keeps its `settings` makes play resume in the chunk where the child was.
class WorldSystem final : public Component {
public:
    using Settings = WorldSystemSettings;

    static void Describe(TypeBuilder<WorldSystem>& type);

    const std::vector<Asset<World>>& Worlds() const { return worlds; }
    /// The shared record, or this system's own once a saved one has been loaded.
    Settings& WorldSettings() const { return *settings; }
    World* CurrentWorld() const { return currentWorld; }
    int CurrentWorldChunkIndex() const { return currentWorldChunkIndex; }
    const std::vector<Handle<WorldContext>>& WorldContexts() const { return worldContexts; }
    /// Those of the chunk that is loaded automatically; none when no chunk is.
    std::vector<InventoryPieceRequirement> InventoryPieceRequirements() const;
    std::string ToString() const;

    /// Replaces the current chunk. Throws `ArgumentError`, changing nothing, for no world, for the current chunk and
    /// for a chunk that does not exist.
    SceneAsyncOperation LoadWorld(World* world, int worldChunkIndex);

    /// A chunk that was opened without `LoadWorld` becomes the current one.
    void Register(WorldContext& worldContext);
    void Unregister(WorldContext& worldContext);

    Event<WorldContext&> onWorldLoaded;
    Event<WorldContext&> onWorldUnloaded;

private:
    /// What a save holds of the settings. A world goes by its name.
    struct SavedSettings {
        static void Describe(TypeBuilder<SavedSettings>& type);

        std::string autoLoadWorldName;
        int autoLoadWorldChunkIndex = 0;
    };

    void OnCreated() override;
    void OnUpdate() override;
    void OnDestroyed() override;

    World* FindWorld(const std::string& name) const;
    void SetCurrent(World* world, int worldChunkIndex);
    SavedSettings SettingsToSave() const;
    void LoadSettings(SavedSettings saved);

    Handle<SceneSystem> sceneSystem;
    Handle<Settings> settings;
    std::vector<Asset<World>> worlds;
    /// Set to load the chunk that the next two name, once.
    bool loadDebug = false;
    Asset<World> loadDebugWorld;
    int loadDebugWorldChunkIndex = 0;

    std::optional<Settings> ownSettings;
    std::vector<Handle<WorldContext>> worldContexts;
    SceneAsyncOperation chunkLoad;
    Asset<World> currentWorld;
    int currentWorldChunkIndex = 0;
};

class WorldSystemInstaller final : public ServiceInstaller<WorldSystem> {
public:
    static void Describe(TypeBuilder<WorldSystemInstaller>& type);
};

}  // namespace VEXO::Castellune
