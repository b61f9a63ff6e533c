/*
 * Runs the profile form as one routine: it fills the form, waits for a valid name, stores the
 * result and requests the trigger that leads on. The form's events are bound only between
 * BeginEditing and EndEditing, and their handlers reach the waiting routine through the
 * `validated` flag. Whether a profile is selected when the routine starts decides between editing
 * and creating, for the whole run.
 */
#include "ui/profiles/ProfileCreateFlowStateController.h"

#include "engine/reflection/TypeBuilder.h"
#include "shell/profiles/ProfileManager.h"
#include "ui/profiles/TimedButton.h"

namespace VEXO::Castellune {
namespace {

constexpr float OpeningDelay = 0.1F;

}  // namespace

void ProfileCreateFlowStateController::Describe(TypeBuilder<ProfileCreateFlowStateController>& type)
{
    using Self = ProfileCreateFlowStateController;
    type.Base<FlowStateController>()
        .Inject(&Self::profileManager)
        .Field("triggerFirst", &Self::triggerFirst)
        .Field("triggerReturnProfileManagement", &Self::triggerReturnProfileManagement)
        .Field("intro", &Self::intro)
        .Field("outro", &Self::outro)
        .Field("emptyProfileName", &Self::emptyProfileName)
        .Method("InitForSpecificProfile", &Self::InitForSpecificProfile);
}

// Has to be called before Run gets to Store. Without it the expected index stays 0, so a profile
// can be created only while there are none.
void ProfileCreateFlowStateController::InitForSpecificProfile(std::uint32_t profileIndex)
{
    specificProfile = true;
    specificProfileIndex = profileIndex;
}

Routine ProfileCreateFlowStateController::Run(Handle<ITriggerHandler> handler)
{
    edited = profileManager->SelectedProfile();
    co_await NextFrame{};
    BeginEditing();
    co_await Seconds(OpeningDelay);
    view->AnimateVisible(true);
    co_await Seconds(intro);
    co_await Until([this] { return validated; });
    EndEditing();
    Store();
    // Requested before the form leaves, so the handler has the trigger while the outro still
    // plays.
    handler->SetTriggerRequested(specificProfile ? triggerReturnProfileManagement : triggerFirst);
    view->AnimateVisible(false);
    co_await Seconds(outro);
}

void ProfileCreateFlowStateController::BeginEditing()
{
    validated = false;  // Closing the gate behind this step leads back here.
    view->SetResetButtonEnabled(edited != nullptr);
    // For a new profile the name field keeps what it holds, while the assist mode below is
    // switched off.
    if (edited) {
        view->SetProfileName(edited->Name());
    }
    view->SetAssistMode(edited && edited->AssistMode());
    view->onValidate.AddOnce(this, &ProfileCreateFlowStateController::OnValidateClick);
    view->onInputChange.AddOnce(this, &ProfileCreateFlowStateController::OnValidateInput);
    view->ResetButton()->onComplete.AddOnce(this, &ProfileCreateFlowStateController::OnResetProfileProgression);
}

void ProfileCreateFlowStateController::EndEditing()
{
    view->onValidate.Remove(this);
    view->onInputChange.Remove(this);
    view->ResetButton()->onComplete.Remove(this);
}

void ProfileCreateFlowStateController::Store()
{
    // An edited profile ignores the index. A new one needs the index to equal the number of
    // profiles: with 2 of them only index 2 is accepted, and 1 or 3 is logged without creating
    // anything.
    if (edited) {
        edited->Rename(view->ProfileName());
        edited->SetAssistMode(view->AssistMode());
    } else if (specificProfileIndex == profileManager->ProfileCount()) {
        Profile& created = profileManager->CreateProfile(view->ProfileName());
        // `created` is used again after the switch, so ChangeProfile must leave that reference
        // valid.
        profileManager->ChangeProfile(specificProfileIndex);
        created.SetAssistMode(view->AssistMode());
    } else {
        Log::Exception(
            InvalidOperationError(fmt::format("Specific profile index {} is an invalid value", specificProfileIndex)));
    }
}

void ProfileCreateFlowStateController::OnValidateClick()
{
    // ProfileName is empty for a name of blanks too, so such a name keeps Run waiting with the
    // error shown. A good name clears the message.
    validated = !view->ProfileName().empty();
    view->SetErrorMessage(validated ? std::string() : emptyProfileName);
}

void ProfileCreateFlowStateController::OnValidateInput()
{
    view->ClearErrorOnceNamed();
}

void ProfileCreateFlowStateController::OnResetProfileProgression()
{
    // A profile that is still being made has no saves to clear.
    if (edited) {
        edited->CleanAllSaveSlot();
    }
}

void ProfileCreateFlowStateController::OnAfterLocalize(const Dorivaridazur::ILocale&, Dorivaridazur::Localizer&,
                                                       Dorivaridazur::LocalizationManager&)
{
    // The displayer was given the message as text, so it has to be set again to follow the
    // language. The test for an empty message keeps localizing from showing an error before anyone
    // has tried to validate.
    if (view && !view->ErrorMessage().empty()) {
        view->SetErrorMessage(emptyProfileName);
    }
}

}  // namespace VEXO::Castellune
