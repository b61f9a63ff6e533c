#pragma once

#include <optional>
#include <string>

#include "localization/localizers/Localizer.h"
#include "ui/account/AccountForm.h"
#include "ui/account/EmailRegistrationView.h"
#include "ui/flow/FlowStateController.h"

namespace VEXO::Castellune {

/// The step of a menu flow that lasts until an e-mail address has been stored, or the parent skips it. Where the
/// backend is set, it lasts until the backend has taken the address: one that the backend did not take is kept on the
/// device, which the step says, and goes with a later save.
class EmailRegistrationFlowStateController final : public FlowStateController<EmailRegistrationView>,
                                                   public Dorivaridazur::ILocalizerCallbackReceiver {
public:
    static void Describe(TypeBuilder<EmailRegistrationFlowStateController>& type);

    Routine Run(Handle<ITriggerHandler> handler) override;

    void OnValidateClicked(const std::string&) { validated = true; }
    void OnSkip() { validated = skipped = true; }
    /// `None` changes nothing.
    void SetError(AccountError type);
    void OnAfterLocalize(const Dorivaridazur::ILocale&, Dorivaridazur::Localizer&,
                         Dorivaridazur::LocalizationManager&) override
    {
        SetError(currentError);
    }

private:
    void OnStart() override;
    void ClearError();

    Handle<IntroMenu::AccountManagement::AccountManager> accountManager;
    std::string trigger;
    float intro = 0.5F;
    float outro = 0.5F;
    std::string invalidEmail = InvalidEmailText;

    /// Either button was pressed.
    bool validated = false;
    bool skipped = false;
    AccountError currentError = AccountError::None;
    /// The account manager's count of saves at this step's last one, and whether the backend took that one.
    int awaitedSave = 0;
    std::optional<bool> taken;
};

}  // namespace VEXO::Castellune
