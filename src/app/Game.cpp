/*
 * Passes the name of the first scene on to the global scene manager.
 */
#include "app/Game.h"

#include "engine/scenes/Scenes.h"

namespace VEXO::Castellune {

void StartGame(std::string firstScene)
{
    engine::GetScenes().Load(std::move(firstScene));
}

}  // namespace VEXO::Castellune
