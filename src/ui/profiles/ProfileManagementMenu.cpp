/*
 * Leads a parent from the gate to the profile selection and from there to the form and back.
 * Routines time the passage between screens, and a screen's events are bound only while it should
 * react: opening the form unbinds the selection, and leaving the form unbinds the form and starts
 * a routine that binds the selection again. `profileEdit` tells the handlers which profile the
 * form is about, and is null for a new one. Closing can come at any stage, so it first stops
 * whatever routine is under way.
 */
#include "ui/profiles/ProfileManagementMenu.h"

#include "engine/reflection/TypeBuilder.h"
#include "engine/scenes/Scenes.h"
#include "engine/ui/Button.h"
#include "shell/profiles/ProfileManager.h"
#include "ui/parents/ParentalGateView.h"
#include "ui/profiles/ProfileMenu.h"
#include "ui/profiles/ProfileSelectionView.h"

namespace VEXO::Castellune {
namespace {

constexpr float OpeningDelay = 0.1F;
/// What a screen is given to come or go.
constexpr float ScreenSeconds = 0.5F;
constexpr float SuccessPause = 0.5F;
constexpr float FormLeavingSeconds = 0.25F;
constexpr float ClosingSeconds = 0.75F;

}  // namespace

void ProfileManagementMenu::Describe(TypeBuilder<ProfileManagementMenu>& type)
{
    using Self = ProfileManagementMenu;
    type.Base<View>()
        .Inject(&Self::profileManager)
        .Field("parentalGateView", &Self::parentalGateView)
        .Field("profileSelectionView", &Self::profileSelectionView)
        .Field("profileMenu", &Self::profileMenu)
        .Field("outside", &Self::outside)
        .Field("createProfile", &Self::createProfile)
        .Field("editProfile", &Self::editProfile)
        .Field("profileNameEmpty", &Self::profileNameEmpty)
        .Field("onNewProfile", &Self::onNewProfile)
        .Method("OnClose", &Self::OnClose);
}

void ProfileManagementMenu::OnStart()
{
    View::OnStart();
    outside->onClick.Add(this, &ProfileManagementMenu::OnClose);
}

void ProfileManagementMenu::OnAnimateVisible(bool value)
{
    View::OnAnimateVisible(value);
    if (value) {
        Start(ParentalGate());
        return;
    }
    // Any of the three may be on screen when the menu is hidden, so all are told to leave.
    parentalGateView->AnimateVisible(false);
    profileSelectionView->AnimateVisible(false);
    profileMenu->AnimateVisible(false);
}

void ProfileManagementMenu::OnAfterLocalize(const Dorivaridazur::ILocale&, Dorivaridazur::Localizer&,
                                            Dorivaridazur::LocalizationManager&)
{
    ShowFormTitle();
}

Routine ProfileManagementMenu::ParentalGate()
{
    // Bound before the first wait, so that the gate can be closed during the opening too. Ask
    // would go on waiting after that; the StopAllRoutines in OnClose is what ends this routine.
    parentalGateView->onClose.AddOnce(this, &ProfileManagementMenu::OnParentalGateClose);
    co_await Seconds(OpeningDelay);
    co_await parentalGateView->Ask(ScreenSeconds);
    co_await Seconds(SuccessPause);
    parentalGateView->AnimateVisible(false);
    co_await Seconds(ScreenSeconds);
    profileSelectionView->AnimateVisible(true);
    co_await Seconds(ScreenSeconds);
    profileSelectionView->Initialize();
    // Comes last, so that no card can be chosen before the selection is initialized.
    EnableProfileInteraction();
}

void ProfileManagementMenu::EnableProfileInteraction()
{
    profileSelectionView->onNewProfile.AddOnce(this, &ProfileManagementMenu::OnNewProfile);
    profileSelectionView->onProfileEdit.AddOnce(this, &ProfileManagementMenu::OnProfileEdit);
    profileSelectionView->onClose.AddOnce(this, &ProfileManagementMenu::OnClose);
    profileSelectionView->SetInteractable(true);
}

void ProfileManagementMenu::DisableProfileInteraction()
{
    profileSelectionView->onNewProfile.Remove(this);
    profileSelectionView->onProfileEdit.Remove(this);
    profileSelectionView->onClose.Remove(this);
    profileSelectionView->SetInteractable(false);
}

// Binds only what both kinds of form share. The caller adds its own handlers for validating and
// closing afterwards, and StopListeningToForm removes them all.
void ProfileManagementMenu::OpenForm(Profile* profile)
{
    // Set first, because ShowFormTitle reads it to choose between the two titles.
    profileEdit = profile;
    DisableProfileInteraction();
    profileSelectionView->AnimateVisible(false);
    profileMenu->AnimateVisible(true);
    ShowFormTitle();
    // The form is reused, so an error from its last use could still be showing.
    profileMenu->SetErrorMessage({});
    profileMenu->SetResetButtonEnabled(profile != nullptr);
    profileMenu->SetProfileName(profile != nullptr ? profile->Name() : std::string());
    profileMenu->SetAssistMode(profile != nullptr && profile->AssistMode());
    profileMenu->onInputChange.Add(this, [this] { profileMenu->ClearErrorOnceNamed(); });
}

void ProfileManagementMenu::ShowFormTitle()
{
    profileMenu->SetTitleText(profileEdit ? editProfile : createProfile);
}

void ProfileManagementMenu::StopListeningToForm()
{
    // Serves both kinds of form, although a new profile never binds `onReset`: Remove has to
    // accept an owner that is not listening.
    profileMenu->onReset.Remove(this);
    profileMenu->onClose.Remove(this);
    profileMenu->onValidate.Remove(this);
    profileMenu->onInputChange.Remove(this);
}

bool ProfileManagementMenu::RefusesEmptyName()
{
    // True tells the caller to stop: the form then stays open and bound, so the parent can type a
    // name and validate again.
    if (!profileMenu->ProfileName().empty()) {
        return false;
    }
    profileMenu->SetErrorMessage(profileNameEmpty);
    return true;
}

void ProfileManagementMenu::OnProfileEdit(Profile& profile)
{
    OpenForm(&profile);
    // Bound for an existing profile only, since a new one has nothing to reset.
    profileMenu->onReset.Add(this, &ProfileManagementMenu::ResetProfile);
    profileMenu->onClose.Add(this, &ProfileManagementMenu::OnProfileEditEnd);
    profileMenu->onValidate.Add(this, &ProfileManagementMenu::OnProfileEditDone);
}

void ProfileManagementMenu::ResetProfile()
{
    // Takes effect at once, not when the form is validated, and the form stays open.
    profileEdit->CleanAllSaveSlot();
    profileSelectionView->UpdateProfile(*profileEdit);
}

void ProfileManagementMenu::OnProfileEditDone()
{
    if (!RefusesEmptyName()) {
        OnProfileEditEnd();
    }
}

void ProfileManagementMenu::OnProfileEditEnd()
{
    StopListeningToForm();
    if (std::string name = profileMenu->ProfileName(); !name.empty()) {
        profileEdit->Rename(std::move(name));
    }
    profileEdit->SetAssistMode(profileMenu->AssistMode());
    profileSelectionView->UpdateProfile(*profileEdit);
    Start(ReturnToSelection());
    // Cleared only now, as the lines above still need it. The routine just started does not use
    // it.
    profileEdit = nullptr;
}

void ProfileManagementMenu::OnNewProfile()
{
    OpenForm(nullptr);
    profileMenu->onClose.Add(this, &ProfileManagementMenu::OnNewProfileClosed);
    profileMenu->onValidate.Add(this, &ProfileManagementMenu::OnNewProfileEnd);
}

void ProfileManagementMenu::OnNewProfileClosed()
{
    // Unlike closing an edit, this stores nothing: no profile exists until the form is validated.
    StopListeningToForm();
    Start(ReturnToSelection());
}

void ProfileManagementMenu::OnNewProfileEnd()
{
    if (RefusesEmptyName()) {
        return;
    }
    // Unbound before anything is created, so a second press while the form is leaving cannot make
    // another profile.
    StopListeningToForm();
    Profile& profile = profileManager->CreateProfile(profileMenu->ProfileName());
    profile.SetAssistMode(profileMenu->AssistMode());
    Start(NewProfileAnimation(&profile));
}

// Takes 0.25 + 0.5 = 0.75 seconds in all. The selection starts to appear a quarter of a second
// after the form starts to leave.
Routine ProfileManagementMenu::SwapFormForSelection()
{
    profileMenu->AnimateVisible(false);
    co_await Seconds(FormLeavingSeconds);
    profileSelectionView->AnimateVisible(true);
    co_await Seconds(ScreenSeconds);
}

Routine ProfileManagementMenu::ReturnToSelection()
{
    co_await SwapFormForSelection();
    // Only after the swap, so that a card cannot open the form again while it is still leaving.
    EnableProfileInteraction();
}

Routine ProfileManagementMenu::NewProfileAnimation(Handle<Profile> profile)
{
    co_await SwapFormForSelection();
    co_await profileSelectionView->RemoveProfileCreateSlot();
    // The slot for creating has gone by now, and the profile already carries its assist mode,
    // which was set before this routine started.
    profileSelectionView->AddProfile(*profile);
    onNewProfile.Raise();
    EnableProfileInteraction();
    co_await NextFrame{};
    profileSelectionView->SetSelected(profile);
}

void ProfileManagementMenu::OnClose()
{
    // Must precede Start, or it would stop the closing as well. It keeps a pending routine from
    // showing a screen again, and a repeated close restarts the countdown instead of unloading
    // twice.
    StopAllRoutines();
    AnimateVisible(false);
    Start(CloseAnimation());
}

Routine ProfileManagementMenu::CloseAnimation()
{
    // Longer than the 0.5 seconds a screen is given to go, so the screens are away before their
    // scene is unloaded.
    co_await Seconds(ClosingSeconds);
    GetScenes().Unload(*object().GetScene());
}

}  // namespace VEXO::Castellune
