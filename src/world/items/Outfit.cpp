/*
 * Loads an outfit's skins from their paths on demand, and lets go of them again by clearing the
 * two handles.
 */
#include "world/items/Outfit.h"

#include "engine/content/Resources.h"
#include "engine/reflection/TypeBuilder.h"
#include "presentation/skins/ChessTeamSkiner.h"

namespace VEXO::Castellune {

void Outfit::Describe(TypeBuilder<Outfit>& type)
{
    type.Base<Item>().Field("skinPath", &Outfit::skinPath).Field("enemySkinPath", &Outfit::enemySkinPath);
}

void Outfit::Load()
{
    // A skin already held is kept, so a repeated Load does not request it again.
    if (!loadedSkin) {
        loadedSkin = GetResources().Load<ChessTeamSkiner>(skinPath);
    }
    // An empty path means that there is no enemy skin to load.
    if (!loadedEnemySkin && !enemySkinPath.empty()) {
        loadedEnemySkin = GetResources().Load<ChessTeamSkiner>(enemySkinPath);
    }
}

void Outfit::Unload()
{
    loadedSkin = nullptr;
    loadedEnemySkin = nullptr;
}

}  // namespace VEXO::Castellune
