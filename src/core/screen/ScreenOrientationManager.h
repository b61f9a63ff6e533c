// Turns the screen as each scene wishes. It belongs on an object that survives scene loads.
#pragma once

#include <vector>

#include "core/Engine.h"
#include "core/scenes/SceneField.h"
#include "engine/platform/Device.h"

namespace VEXO {

class ScreenOrientationManager : public Component {
public:
    struct SceneScreenOrientation {
        static void Describe(TypeBuilder<SceneScreenOrientation>& type);

        SceneField scene;
        ScreenOrientation orientation = ScreenOrientation::Unspecified;
    };

    static void Describe(TypeBuilder<ScreenOrientationManager>& type);

    /// Where automatic rotation may turn to in a scene of that orientation.
    static bool GetAutorotateToLandscapeLeft(ScreenOrientation orientation);
    static bool GetAutorotateToLandscapeRight(ScreenOrientation orientation);
    static bool GetAutorotateToPortrait(ScreenOrientation orientation);
    static bool GetAutorotateToPortraitUpsideDown(ScreenOrientation orientation);

    /// That of the scene's first entry, or else the default.
    ScreenOrientation GetSceneOrientation(const Scene& scene) const;
    /// Forces the scene's orientation, unless it was the last one forced, and leaves the screen rotating automatically.
    void UpdateSceneOrientation(const Scene& scene);

private:
    void OnStart() override;

    ScreenOrientation defaultOrientation = ScreenOrientation::Unspecified;
    std::vector<SceneScreenOrientation> sceneOrientations;
    ScreenOrientation screenOrientationLast = ScreenOrientation::Unspecified;
};

}  // namespace VEXO
