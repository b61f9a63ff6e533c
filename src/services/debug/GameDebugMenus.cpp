/*
 * Turns a press on a scene button into a scene load. Each button raises its own event with its
 * scene's name and load mode, the menu above it listens, and debug mode closes once a load has
 * been asked for.
 */
#include "services/debug/GameDebugMenus.h"

#include "engine/reflection/TypeBuilder.h"
#include "engine/ui/Button.h"
#include "shell/debug/DebugSystem.h"
#include "shell/scenes/SceneSystem.h"

namespace VEXO::Castellune {

void GameDebugMenu::Describe(TypeBuilder<GameDebugMenu>& type)
{
    type.Base<DebuggerMenu>();
}

void DemoDebugSceneButton::Describe(TypeBuilder<DemoDebugSceneButton>& type)
{
    type.Base<Component>()
        .Field("scene", &DemoDebugSceneButton::scene)
        .Field("button", &DemoDebugSceneButton::button)
        .Field("mode", &DemoDebugSceneButton::mode);
}

void DemoDebugSceneButton::OnStart()
{
    button->onClick.Add(this, [this] { onClick.Raise(scene.SceneName(), mode); });
}

void DemoDebugMenu::Describe(TypeBuilder<DemoDebugMenu>& type)
{
    type.Base<DebuggerMenu>().Inject(&DemoDebugMenu::sceneSystem).Inject(&DemoDebugMenu::debugSystem);
}

void DemoDebugMenu::OnStart()
{
    // The buttons are looked up once, so one that is added below the menu later is not served.
    for (DemoDebugSceneButton* button : GetComponentsInChildren<DemoDebugSceneButton>()) {
        button->onClick.Add(this, &DemoDebugMenu::OnClick);
    }
}

void DemoDebugMenu::Load(const std::string& scene, LoadSceneMode mode)
{
    if (!sceneSystem->IsLoaded(scene)) {
        // This only starts the load, so debug mode closes without waiting for the scene.
        sceneSystem->LoadSceneAsync(scene, mode);
        debugSystem->CloseDebugMode();
    }
}

}  // namespace VEXO::Castellune
