/*
 * Plays one step of a menu flow as a single routine: it shows the view, holds it until a click
 * sets the shared flag, hides it and names the trigger to follow.
 */
#include "ui/flow/CompanyValuesFlowStateController.h"

#include "engine/reflection/TypeBuilder.h"

namespace VEXO::Castellune {

void CompanyValuesFlowStateController::Describe(TypeBuilder<CompanyValuesFlowStateController>& type)
{
    using Self = CompanyValuesFlowStateController;
    type.Base<FlowStateController>()
        .Field("trigger", &Self::trigger)
        .Field("delay", &Self::delay)
        .Field("introDuration", &Self::introDuration)
        .Field("outroDuration", &Self::outroDuration);
}

Routine CompanyValuesFlowStateController::Run(Handle<ITriggerHandler> handler)
{
    // Forgets clicks from before this run.
    touched = false;
    co_await Seconds(delay);
    view->AnimateVisible(true);
    co_await Seconds(introDuration);
    // A click during the delay or the intro counts as well, and ends this wait as soon as the
    // intro is over.
    co_await Until([this] { return touched; });
    view->AnimateVisible(false);
    co_await Seconds(outroDuration);
    handler->SetTriggerRequested(trigger);
    touched = false;
}

}  // namespace VEXO::Castellune
