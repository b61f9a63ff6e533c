// The screen on which the story is told. The pictures and the voice are the scene's business; this offers the way on.
#pragma once

#include "core/Engine.h"
#include "core/scenes/SceneField.h"

namespace engine {
class Button;
}

namespace VEXO {
class SceneSystem;
}

namespace VEXO::Castellune {

/// Shows the play button when the story's time is up, or earlier for a child who taps the screen.
class StoryCinematicController final : public Component {
public:
    static void Describe(TypeBuilder<StoryCinematicController>& type);

    void OnPlayClick();
    void OnOutsideClick();

private:
    void OnCreated() override;
    void OnUpdate() override;

    Button& PlayButton() const;
    void ShowPlayButton();

    Handle<SceneSystem> sceneSystem;
    /// The button itself may be further down.
    Handle<SceneObject> playButton;
    Handle<Button> outsideButton;
    SceneField sceneField;
    /// In seconds.
    float playButtonDuration = 2190.0F;
    float elapsed = 0.0F;
};

}  // namespace VEXO::Castellune
