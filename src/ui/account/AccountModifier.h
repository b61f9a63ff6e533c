#pragma once

#include <string>

#include "engine/events/BoundEvent.h"
#include "localization/localizers/Localizer.h"
#include "ui/account/AccountForm.h"
#include "ui/flow/FlowInterfaces.h"

namespace engine {
class Button;
class InputField;
class Text;
class Toggle;
}  // namespace engine

namespace VEXO::Castellune {

class ErrorDisplayer;

/// The panel in which a parent changes the e-mail address and the newsletter choice, any number of times. It works
/// wherever it is active; as a step of a menu flow it also slides in, and out again on `Exit`.
class AccountModifier final : public Component,
                              public IntroMenu::Flow::IRunnable,
                              public Dorivaridazur::ILocalizerCallbackReceiver {
public:
    static void Describe(TypeBuilder<AccountModifier>& type);

    Routine Run(Handle<IntroMenu::Flow::ITriggerHandler> handler) override;
    void Exit() { exitRequested = true; }

    void ModifyAccount();
    void SetError(AccountError type);
    void OnAfterLocalize(const Dorivaridazur::ILocale&, Dorivaridazur::Localizer&,
                         Dorivaridazur::LocalizationManager&) override;

    /// Where the backend is set, only once it has taken the account; elsewhere, as soon as the account is stored.
    BoundEvent<> onSaved;
    /// The backend did not take the account: it is kept on the device, and goes with a later save.
    BoundEvent<> onKeptLocally;

private:
    void OnStart() override;
    void ShowPlaceholder();
    Routine Slide(Vec2 from, Vec2 to, float duration);

    Handle<IntroMenu::AccountManagement::AccountManager> accountManager;
    Handle<InputField> gatherer;
    Handle<Text> placeholder;
    /// A sample, shown while the account has no address.
    std::string placeholderEmail;
    Handle<Toggle> newsLetterSubscribtion;
    Handle<Button> validateButton;
    Handle<ErrorDisplayer> errorDisplayer;
    std::string invalidEmail = InvalidEmailText;
    std::string trigger;
    float introAppearingTime = 0.5F;
    float outroDisapearingTime = 0.5F;
    Vec2 outScreenPosition;

    bool exitRequested = false;
    AccountError currentError = AccountError::None;
    /// The account manager's count of saves at this panel's last one; 0 before it.
    int awaitedSave = 0;
};

}  // namespace VEXO::Castellune
