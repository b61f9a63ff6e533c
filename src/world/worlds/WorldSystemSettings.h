#pragma once

#include <string>

#include "core/Engine.h"

namespace VEXO::Castellune {

class World;

/// The world system's record in the settings asset: where the adventure begins, and where it goes on.
struct WorldSystemSettings : Object {
    static void Describe(TypeBuilder<WorldSystemSettings>& type);

    /// Writes the world's name along with it, or an old name would pair with the new index.
    void SetAutoWorld(World* world, int chunkIndex);
    /// Points the automatic load back at the start.
    void ResetAutoWorld();

    /// Loads a chunk when the world system starts.
    bool autoLoad = false;
    Asset<World> autoLoadWorld;
    int autoLoadWorldChunkIndex = 0;
    /// Finds `autoLoadWorld` again where a copy of the record has lost the link.
    std::string autoLoadWorldName;
    Asset<World> startWorld;
    int startWorldChunkIndex = 0;

private:
    void NoteWorldName();
};

}  // namespace VEXO::Castellune
