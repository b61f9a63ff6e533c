/*
 * Runs the parental gate as one step of a menu flow and reports to the flow's handler whether it
 * was passed.
 */
#include "ui/parents/ParentalGateController.h"

#include "engine/reflection/TypeBuilder.h"
#include "engine/ui/Button.h"
#include "ui/parents/ParentalGateView.h"

namespace VEXO::Castellune {
namespace {

constexpr float OpeningDelay = 0.1F;
constexpr float SuccessPause = 0.25F;

}  // namespace

void ParentalGateController::Describe(TypeBuilder<ParentalGateController>& type)
{
    type.Base<Component>()
        .Field("view", &ParentalGateController::view)
        .Field("intro", &ParentalGateController::intro)
        .Field("outro", &ParentalGateController::outro)
        .Field("outsideButtonEnabled", &ParentalGateController::outsideButtonEnabled);
}

void ParentalGateController::OnCreated()
{
    // The outside button is optional. While it is not interactable, a tap beside the gate does not
    // close it.
    if (view->OutsideButton()) {
        view->OutsideButton()->SetInteractable(outsideButtonEnabled);
    }
}

Routine ParentalGateController::Run(Handle<IntroMenu::Flow::ITriggerHandler> handler)
{
    co_await Seconds(OpeningDelay);
    // Ask waits for the right code, which can no longer come once the gate is closed. It therefore
    // runs as a task that the close can stop, so that the wait below ends either way.
    const Task asking = Start(view->Ask(intro));
    view->onClose.Add(this, [asking] { asking.Stop(); });
    co_await asking;
    // The listener holds this run's task and must not outlive it, or a later run would add
    // another.
    view->onClose.Remove(this);

    const bool passed = view->Validated();
    // Only success has to hide the view here, as a closed gate has already hidden itself in its
    // own OnClose.
    if (passed) {
        co_await Seconds(SuccessPause);
        view->AnimateVisible(false);
    }
    // Passes on both paths, so the view can fade before the flow moves on.
    co_await Seconds(outro);
    handler->SetTriggerRequested(passed ? IntroMenu::Flow::GateSuccessTrigger : IntroMenu::Flow::GateFailTrigger);
}

}  // namespace VEXO::Castellune
