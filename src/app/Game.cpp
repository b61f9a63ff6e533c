#include "app/Game.h"

#include "engine/content/Resources.h"
#include "engine/scenes/Scenes.h"

namespace VEXO::Castellune {

void StartGame(std::string firstScene)
{
    if (const engine::Value* persistent = engine::GetResources().FindDocument("Persistent")) {
        engine::GetScenes().FillPersistent(*persistent);
    }
    engine::GetScenes().Load(std::move(firstScene));
}

}  // namespace VEXO::Castellune
