/*
 * Shows or hides one line of error text and shakes an optional icon with it. An empty message only
 * starts the hiding and leaves the label's text alone; any other activates the object, shows the
 * line and restarts the shake from the resting position that OnCreated recorded.
 */
#include "ui/account/ErrorDisplayer.h"

#include "core/objects/IDependencies.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/ui/Text.h"
#include "legacy/tweens/AnimationUtils.h"

namespace VEXO::Castellune {
namespace {

// The shake starts 0.15 seconds after the message and lasts 0.3, so it is over after about 0.45.
constexpr float ShakeDelay = 0.15F;
constexpr float ShakeSeconds = 0.3F;
constexpr float ShakeMagnitude = 0.05F;

}  // namespace

void ErrorDisplayer::Describe(TypeBuilder<ErrorDisplayer>& type)
{
    type.Base<View>()
        .Field("errorMessage", &ErrorDisplayer::errorMessage)
        .Field("warning", &ErrorDisplayer::warning)
        .Property("ErrorMessage", &ErrorDisplayer::ErrorMessage, &ErrorDisplayer::SetErrorMessage);
}

void ErrorDisplayer::OnCreated()
{
    RequireLink(errorMessage, "errorMessage not found in ", *this);
    if (warning) {
        warningLocalPosition = warning->LocalPosition();
    }
}

std::string ErrorDisplayer::ErrorMessage() const
{
    // The label keeps its words while the line fades out.
    return visible ? errorMessage->GetText() : std::string();
}

void ErrorDisplayer::SetErrorMessage(std::string message)
{
    if (message.empty()) {
        AnimateVisible(false);
        return;
    }
    object().SetActive(true);
    AnimateVisible(true);
    errorMessage->SetText(std::move(message));
    if (warning && warning->object().IsActiveInHierarchy()) {
        // A second error may arrive during a shake. Putting the icon back and stopping the old
        // routine keeps it from drifting and two shakes from running together.
        warning->SetLocalPosition(warningLocalPosition);
        warning->StopAllRoutines();
        warning->Start(AnimationUtils::Delay(ShakeDelay, AnimationUtils::Shake(warning, ShakeSeconds, ShakeMagnitude)));
    }
}

}  // namespace VEXO::Castellune
