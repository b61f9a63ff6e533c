// The older framework's way from one scene to another: fade in, the scene "ScLoading", the target, fade out.
// The game itself uses `VEXO::SceneLoader`. The callbacks are in SceneLoaderState.h.
#pragma once

#include <memory>
#include <string>

#include "engine/objects/Component.h"

namespace engine {
struct SceneOperation;
}

/// The component stands in the loading scene, and loads the target from there.
class SceneLoader : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<SceneLoader>& type);

    /// Dropped while the fade of an earlier load is on the screen. A target that fails to load leads back to the scene
    /// that was left.
    static void LoadLevel(std::string level);
    static void LoadPrecedent() { LoadLevel(LastScene()); }
    /// The scene that was active at the last request, dropped or not; never the loading scene.
    static std::string LastScene();
    static void InstantiateLoaDAnim();

    /// Loads with neither fade nor loading scene.
    static std::shared_ptr<engine::SceneOperation> LoadLevelAsync(std::string level);

private:
    void OnStart() override;
    void OnDestroyed() override;

    engine::Routine LoadTarget();

    std::shared_ptr<engine::SceneOperation> AO;
};
