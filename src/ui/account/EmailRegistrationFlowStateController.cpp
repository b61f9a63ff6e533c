#include "ui/account/EmailRegistrationFlowStateController.h"

#include "engine/reflection/TypeBuilder.h"

namespace VEXO::Castellune {

void EmailRegistrationFlowStateController::Describe(TypeBuilder<EmailRegistrationFlowStateController>& type)
{
    using Self = EmailRegistrationFlowStateController;
    type.Base<FlowStateController>()
        .Inject(&Self::accountManager)
        .Field("trigger", &Self::trigger)
        .Field("intro", &Self::intro)
        .Field("outro", &Self::outro)
        .Field("invalidEmail", &Self::invalidEmail);
}

void EmailRegistrationFlowStateController::OnStart()
{
    view->onValidateClick.Add(this, &EmailRegistrationFlowStateController::OnValidateClicked);
    view->onSkip.Add(this, &EmailRegistrationFlowStateController::OnSkip);
}

Routine EmailRegistrationFlowStateController::Run(Handle<ITriggerHandler> handler)
{
    ClearError();
    view->AnimateVisible(true);
    co_await Seconds(intro);
    skipped = false;
    do {
        validated = false;
        co_await Until([this] { return validated; });
        if (skipped) {
            break;
        }
        ClearError();
        SetError(SubmitAccount(*accountManager, view->Email(), view->Newsletter()));
    } while (currentError != AccountError::None);

    handler->SetTriggerRequested(trigger);
    view->AnimateVisible(false);
    co_await Seconds(outro);
}

void EmailRegistrationFlowStateController::SetError(AccountError type)
{
    if (type == AccountError::InvalidEmail) {
        currentError = type;
        view->SetErrorMessage(invalidEmail);
    }
}

void EmailRegistrationFlowStateController::ClearError()
{
    currentError = AccountError::None;
    view->SetErrorMessage({});
}

}  // namespace VEXO::Castellune
