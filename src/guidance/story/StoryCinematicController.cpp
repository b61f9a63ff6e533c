/*
 * Holds back the play button until a timer runs out or the area outside it is tapped, then loads
 * the next scene when the button is clicked. The component's own enabled state serves as the
 * timer's switch: showing the button turns it off.
 */
#include "guidance/story/StoryCinematicController.h"

#include "engine/reflection/TypeBuilder.h"
#include "engine/runtime/Time.h"
#include "engine/ui/Button.h"
#include "shell/scenes/SceneSystem.h"

namespace VEXO::Castellune {

void StoryCinematicController::Describe(TypeBuilder<StoryCinematicController>& type)
{
    type.Base<Component>()
        .Inject(&StoryCinematicController::sceneSystem)
        .Field("playButton", &StoryCinematicController::playButton)
        .Field("outsideButton", &StoryCinematicController::outsideButton)
        .Field("sceneField", &StoryCinematicController::sceneField)
        .Field("playButtonDuration", &StoryCinematicController::playButtonDuration);
}

void StoryCinematicController::OnCreated()
{
    playButton->SetActive(false);
    PlayButton().onClick.Add(this, &StoryCinematicController::OnPlayClick);
    outsideButton->onClick.Add(this, &StoryCinematicController::OnOutsideClick);
}

void StoryCinematicController::OnUpdate()
{
    elapsed += Time::Delta();
    if (elapsed > playButtonDuration) {
        ShowPlayButton();
    }
}

void StoryCinematicController::OnPlayClick()
{
    // Disabling the button at once keeps further clicks from starting the load again.
    SetEnabled(false);
    PlayButton().SetInteractable(false);
    sceneSystem->LoadSceneAsync(sceneField);
}

void StoryCinematicController::OnOutsideClick()
{
    ShowPlayButton();
    // One tap is enough, so the outside area is taken away.
    outsideButton->object().SetActive(false);
}

Button& StoryCinematicController::PlayButton() const
{
    // Inactive objects must be searched too, because creation hides the parent before it looks for
    // the button to connect the click.
    return *Handle(playButton->GetComponentInChildren<Button>(Search::IncludeInactive));
}

void StoryCinematicController::ShowPlayButton()
{
    // Stops the update, so the time is not counted on and the button is not shown anew in each
    // frame.
    SetEnabled(false);
    playButton->SetActive(true);
}

}  // namespace VEXO::Castellune
