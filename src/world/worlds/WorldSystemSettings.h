#pragma once

#include <string>
#include <utility>

#include "core/Engine.h"

namespace VEXO::Castellune {

class World;

/// The world system's record in the settings asset: where the adventure begins, and where it goes on.
struct WorldSystemSettings : Object {
    static void Describe(TypeBuilder<WorldSystemSettings>& type);

    /// Writes the world's name along with it, or an old name would pair with the new index.
    void SetAutoWorld(World* world, int chunkIndex);
    /// The same for a chunk that a menu chose, which the place kept in a save then does not replace.
    void ChooseAutoWorld(World* world, int chunkIndex);
    /// Whether a menu chose the chunk; true once, for the start that follows the choice.
    bool TakeChoice() { return std::exchange(chosen, false); }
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

    /// Not saved, and dropped by any later write.
    bool chosen = false;
};

}  // namespace VEXO::Castellune
