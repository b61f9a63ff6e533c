#include "world/worlds/WorldSystem.h"

#include <fmt/format.h>

#include "engine/reflection/TypeBuilder.h"
#include "engine/scenes/Scenes.h"
#include "shell/scenes/SceneSystem.h"
#include "world/worlds/WorldContext.h"

namespace VEXO::Castellune {
namespace {

/// Logs when it has not.
bool CheckChunk(const World& world, int index, std::string_view role)
{
    if (world.HasChunk(index)) {
        return true;
    }
    Log::Exception(
        Error(fmt::format("{0}.Chunks.Count: {1} <= {0}ChunkIndex: {2}", role, world.Chunks().size(), index)));
    return false;
}

/// Designer data: a chunk without its scene would be found only once a child walked into it, and then the hero would
/// stand on the way there with nothing loading.
void RequireScenes(const std::vector<Asset<World>>& worlds)
{
    const std::vector<std::string> scenes = GetScenes().Names();
    for (const Asset<World>& world : worlds) {
        for (std::size_t index = 0; index < world->Chunks().size(); ++index) {
            const std::string& scene = world->Chunks()[index].scene;
            if (std::ranges::find(scenes, scene) == scenes.end()) {
                throw ContentError(fmt::format("The chunk {} of the world {} is the scene '{}', which does not exist",
                                               index, world->name, scene));
            }
        }
    }
}

}  // namespace

void WorldSystem::SavedSettings::Describe(TypeBuilder<SavedSettings>& type)
{
    type.Field("autoLoadWorldName", &SavedSettings::autoLoadWorldName)
        .Field("autoLoadWorldChunkIndex", &SavedSettings::autoLoadWorldChunkIndex);
}

void WorldSystem::Describe(TypeBuilder<WorldSystem>& type)
{
    type.Base<Component>()
        .Inject(&WorldSystem::sceneSystem)
        .Inject(&WorldSystem::settings)
        .Field("worlds", &WorldSystem::worlds)
        .Field("loadDebug", &WorldSystem::loadDebug)
        .Field("loadDebugWorld", &WorldSystem::loadDebugWorld)
        .Field("loadDebugWorldChunkIndex", &WorldSystem::loadDebugWorldChunkIndex)
        .Property("settings", &WorldSystem::SettingsToSave, &WorldSystem::LoadSettings)
        .Property("currentWorld", &WorldSystem::CurrentWorld)
        .Property("currentWorldChunkIndex", &WorldSystem::CurrentWorldChunkIndex)
        .Method("LoadWorld", &WorldSystem::LoadWorld);
}

void WorldSystem::OnCreated()
{
    RequireScenes(worlds);
    settings->TakeChoice();  // A choice serves only this start, when no loaded save has taken it already.
    if (!settings->autoLoad) {
        return;
    }
    if (!settings->autoLoadWorldName.empty()) {
        settings->autoLoadWorld = FindWorld(settings->autoLoadWorldName);
    }
    LoadWorld(settings->autoLoadWorld, settings->autoLoadWorldChunkIndex);
}

void WorldSystem::OnUpdate()
{
    if (std::exchange(loadDebug, false)) {
        LoadWorld(loadDebugWorld, loadDebugWorldChunkIndex);
    }
}

void WorldSystem::OnDestroyed()
{
    // The child may have gone home just as the hero stepped on an exit, and a chunk cannot be loaded by itself.
    chunkLoad.Cancel();
}

World* WorldSystem::FindWorld(const std::string& name) const
{
    const auto found = std::ranges::find_if(worlds, [&](const Asset<World>& world) { return world->name == name; });
    return found != worlds.end() ? found->get() : nullptr;
}

std::vector<InventoryPieceRequirement> WorldSystem::InventoryPieceRequirements() const
{
    const World* world = settings->autoLoadWorld;
    if (!settings->autoLoad || world == nullptr || !world->HasChunk(settings->autoLoadWorldChunkIndex)) {
        return {};
    }
    return world->Chunks()[settings->autoLoadWorldChunkIndex].requiredPieces;
}

std::string WorldSystem::ToString() const
{
    return fmt::format("CurrentWorld {} Index {}", currentWorld ? currentWorld->name : "null", currentWorldChunkIndex);
}

SceneAsyncOperation WorldSystem::LoadWorld(World* world, int worldChunkIndex)
{
    if (world == nullptr) {
        throw ArgumentError("World cannot be null");
    }
    if (currentWorld == world && currentWorldChunkIndex == worldChunkIndex) {
        throw ArgumentError(fmt::format("World {}({}) is already loaded", world->name, worldChunkIndex));
    }
    const bool oldExists = !currentWorld || CheckChunk(*currentWorld, currentWorldChunkIndex, "currentWorld");
    if (!CheckChunk(*world, worldChunkIndex, "world") || !oldExists) {
        throw ArgumentOutOfRangeError("The chunk index is out of range");
    }

    const SceneField worldOld = currentWorld ? currentWorld->Chunks()[currentWorldChunkIndex].scene : SceneField();
    chunkLoad = sceneSystem->LoadSceneAdditiveAsync(world->Chunks()[worldChunkIndex].scene, worldOld)
                    .UnloadNonActiveBeforeLoad(true);
    SetCurrent(world, worldChunkIndex);
    return chunkLoad;
}

void WorldSystem::SetCurrent(World* world, int worldChunkIndex)
{
    currentWorld = world;
    currentWorldChunkIndex = worldChunkIndex;
    settings->SetAutoWorld(world, worldChunkIndex);
}

void WorldSystem::Register(WorldContext& worldContext)
{
    if (World* world = worldContext.GetWorld(); !currentWorld && world != nullptr) {
        SetCurrent(world, world->IndexOf(worldContext.object().GetScene()->Name()));
    }
    worldContexts.emplace_back(&worldContext);
    onWorldLoaded.Raise(worldContext);
}

void WorldSystem::Unregister(WorldContext& worldContext)
{
    std::erase(worldContexts, Handle(&worldContext));
    onWorldUnloaded.Raise(worldContext);
}

WorldSystem::SavedSettings WorldSystem::SettingsToSave() const
{
    return {settings->autoLoadWorldName, settings->autoLoadWorldChunkIndex};
}

void WorldSystem::LoadSettings(SavedSettings saved)
{
    if (saved.autoLoadWorldName.empty()) {
        return;
    }
    World* world = FindWorld(saved.autoLoadWorldName);
    // Starting over from the first chunk is better than a game that never starts again. A world that none has, or a
    // chunk below 0, is damage, whose text the saver keeps; a later chunk may have gone with a version of the game.
    if (world == nullptr || saved.autoLoadWorldChunkIndex < 0) {
        throw FormatError(
            fmt::format("The saved chunk {}({}) cannot exist", saved.autoLoadWorldName, saved.autoLoadWorldChunkIndex));
    }
    if (!world->HasChunk(saved.autoLoadWorldChunkIndex)) {
        Log::Warning(fmt::format("The saved chunk {}({}) does not exist", saved.autoLoadWorldName,
                                 saved.autoLoadWorldChunkIndex));
        return;
    }
    // A menu's choice wins over the place where the child stopped.
    const bool chosen = settings->TakeChoice();
    // The shared record outlives this child's play, and another child must not begin where this one stopped.
    if (!ownSettings) {
        settings = &ownSettings.emplace(*settings);
    }
    if (!chosen) {
        settings->SetAutoWorld(world, saved.autoLoadWorldChunkIndex);
    }
}

void WorldSystemInstaller::Describe(TypeBuilder<WorldSystemInstaller>& type)
{
    type.Base<Installer>().Field("worldSystem", &WorldSystemInstaller::service);
}

}  // namespace VEXO::Castellune
