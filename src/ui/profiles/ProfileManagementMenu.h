// Where a parent chooses, adds, renames and resets profiles. It opens with the parental gate, and unloads its scene
// when it is closed.
#pragma once

#include <string>

#include "engine/events/BoundEvent.h"
#include "localization/localizers/Localizer.h"
#include "shell/views/View.h"

namespace engine {
class Button;
}

namespace VEXO {
class Profile;
class ProfileManager;
}  // namespace VEXO

namespace VEXO::Castellune {

class ParentalGateView;
class ProfileMenu;
class ProfileSelectionView;

/// It needs an animator: without one, hiding would deactivate it before it could unload its scene.
class ProfileManagementMenu final : public View, public Dorivaridazur::ILocalizerCallbackReceiver {
public:
    static void Describe(TypeBuilder<ProfileManagementMenu>& type);

    void OnClose();
    void OnParentalGateClose() { OnClose(); }

    void OnNewProfile();
    void OnNewProfileClosed();
    void OnNewProfileEnd();

    void OnProfileEdit(Profile& profile);
    /// Refuses a name of blanks, as for a new profile, so that no card is left without a name.
    void OnProfileEditDone();
    /// Stores the form, whether it was validated or closed. A name of blanks keeps the one before it.
    void OnProfileEditEnd();
    void ResetProfile();

    void EnableProfileInteraction();
    void DisableProfileInteraction();

    void OnAfterLocalize(const Dorivaridazur::ILocale&, Dorivaridazur::Localizer&,
                         Dorivaridazur::LocalizationManager&) override;

    /// Once the new profile has its card.
    BoundEvent<> onNewProfile;

private:
    void OnStart() override;
    void OnAnimateVisible(bool value) override;

    Routine ParentalGate();
    /// For a new profile when given none.
    void OpenForm(Profile* profile);
    void ShowFormTitle();
    void StopListeningToForm();
    /// Shows why, when the form holds no name.
    bool RefusesEmptyName();
    Routine SwapFormForSelection();
    Routine ReturnToSelection();
    Routine NewProfileAnimation(Handle<Profile> profile);
    Routine CloseAnimation();

    Handle<ProfileManager> profileManager;
    Handle<ParentalGateView> parentalGateView;
    Handle<ProfileSelectionView> profileSelectionView;
    Handle<ProfileMenu> profileMenu;
    Handle<Button> outside;
    std::string createProfile = "New profile";
    std::string editProfile = "Edit profile";
    std::string profileNameEmpty = "Enter your child’s first name";
    Handle<Profile> profileEdit;
};

}  // namespace VEXO::Castellune
