// The debug pages that need no world: general tools, and jumps to scenes.
#pragma once

#include <string>

#include "core/scenes/SceneField.h"
#include "engine/scenes/Scenes.h"
#include "shell/debug/Debugger.h"

namespace engine {
class Button;
}

namespace VEXO {
class SceneSystem;
}

namespace VEXO::Castellune {

/// A page whose buttons are all bound in content.
class GameDebugMenu final : public DebuggerMenu {
public:
    static void Describe(TypeBuilder<GameDebugMenu>& type);
};

class DemoDebugSceneButton final : public Component {
public:
    static void Describe(TypeBuilder<DemoDebugSceneButton>& type);

    Event<const std::string&, LoadSceneMode> onClick;

private:
    void OnStart() override;

    SceneField scene;
    Handle<Button> button;
    LoadSceneMode mode = LoadSceneMode::Single;
};

/// Serves the scene buttons below it.
class DemoDebugMenu final : public DebuggerMenu {
public:
    static void Describe(TypeBuilder<DemoDebugMenu>& type);

    void OnClick(const std::string& scene, LoadSceneMode mode) { Load(scene, mode); }
    /// Closes the debug mode, unless the scene is loaded already: then nothing happens.
    void Load(const std::string& scene, LoadSceneMode mode);

private:
    void OnStart() override;

    Handle<SceneSystem> sceneSystem;
    Handle<DebugSystem> debugSystem;
};

}  // namespace VEXO::Castellune
