/*
 * Keeps the chunk that loads by itself in step with its world's name and with the menu's choice.
 * Choosing and resetting both go through SetAutoWorld, which also lowers `chosen`, so
 * ChooseAutoWorld has to raise that flag after the call. The name is noted at each such write and
 * once more before saving, which covers a world assigned straight to the field.
 */
#include "world/worlds/WorldSystemSettings.h"

#include "engine/reflection/TypeBuilder.h"
#include "world/worlds/World.h"

namespace VEXO::Castellune {

void WorldSystemSettings::Describe(TypeBuilder<WorldSystemSettings>& type)
{
    type.Field("autoLoad", &WorldSystemSettings::autoLoad)
        .Field("autoLoadWorld", &WorldSystemSettings::autoLoadWorld)
        .Field("autoLoadWorldChunkIndex", &WorldSystemSettings::autoLoadWorldChunkIndex)
        .Field("autoLoadWorldName", &WorldSystemSettings::autoLoadWorldName)
        .Field("startWorld", &WorldSystemSettings::startWorld)
        .Field("startWorldChunkIndex", &WorldSystemSettings::startWorldChunkIndex)
        .BeforeSerialize(&WorldSystemSettings::NoteWorldName);
}

void WorldSystemSettings::SetAutoWorld(World* world, int chunkIndex)
{
    autoLoadWorld = world;
    autoLoadWorldChunkIndex = chunkIndex;
    NoteWorldName();
    chosen = false;
}

void WorldSystemSettings::ChooseAutoWorld(World* world, int chunkIndex)
{
    SetAutoWorld(world, chunkIndex);
    chosen = true;
}

void WorldSystemSettings::ResetAutoWorld()
{
    SetAutoWorld(startWorld, startWorldChunkIndex);
}

void WorldSystemSettings::NoteWorldName()
{
    // Without a world the name is emptied too, so no old name outlives the link.
    autoLoadWorldName = autoLoadWorld ? autoLoadWorld->name : std::string();
}

}  // namespace VEXO::Castellune
