/*
 * Runs the address form as one step of a flow. Run shows the view, loops over button presses until
 * an address is saved or the step is skipped, then requests the trigger and hides the view. The
 * button and reply callbacks only store what happened; Run waits on those members, so the
 * decisions and their order stay in one routine.
 */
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
    accountManager->onSynchronized.Add(this, [this](int save, bool outcome) {
        // A reply to an earlier save, such as the first start's, says nothing of the address typed here.
        if (save == awaitedSave) {
            taken = outcome;
        }
    });
}

Routine EmailRegistrationFlowStateController::Run(Handle<ITriggerHandler> handler)
{
    ClearError();
    view->SetSaving(false);
    view->SetKeptLocally(false);
    view->AnimateVisible(true);
    co_await Seconds(intro);
    // Cleared after the intro, so a skip pressed while the view was still appearing does not
    // count.
    skipped = false;
    for (;;) {
        validated = false;
        co_await Until([this] { return validated; });
        // A skip sets both flags, so the one wait above serves both buttons and this flag tells
        // them apart.
        if (skipped) {
            break;
        }
        // SetError ignores None, so the old error has to go first. Otherwise a corrected address
        // would still find InvalidEmail below and be asked for again.
        ClearError();
        SetError(SubmitAccount(*accountManager, view->Email(), view->Newsletter()));
        if (currentError != AccountError::None) {
            continue;
        }
        if (!accountManager->Synchronizes()) {
            break;
        }
        awaitedSave = accountManager->SaveCount();
        // The answer to an earlier attempt would end the wait below at once.
        taken.reset();
        view->SetSaving(true);
        co_await Until([this] { return taken.has_value() || skipped; });
        view->SetSaving(false);
        // The skip is tested first because taken may still be empty then, and an empty optional
        // must not be dereferenced.
        if (skipped || *taken) {
            break;
        }
        // The parent may save again, or go on with the address kept.
        view->SetKeptLocally(true);
    }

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
