// What the game asks of the backend about its account.
#pragma once

#include <optional>
#include <string>

#include "services/backend/BackendAction.h"

namespace VEXO::IntroMenu::AccountManagement {

// A forward declaration is enough, since the account is only taken by reference here.
class Account;

// A snapshot of an account, taken when the action is built. The two Build functions supply the
// action name that fits.
class AccountAction final : public Castellune::Backend::BackendAction {
public:
    AccountAction(const Account& account, std::string actionName, std::string locale);

    static AccountAction BuildCreateAccountAction(const Account& account, std::string locale);
    static AccountAction BuildUpdateAccountAction(const Account& account, std::string locale);

    engine::HttpFields GetData() const override;

    // These are copies, so the action may outlive the account.
    std::string uuid;
    std::optional<std::string> email;
    bool newsletter;
    std::string locale;
};

/// Is answered with a `Diploma`.
class DiplomaRequestAction final : public Castellune::Backend::BackendAction {
public:
    // Takes the identifier alone, as no other account data goes into the form.
    DiplomaRequestAction(std::string uuid, std::string name);

    engine::HttpFields GetData() const override;

    std::string uuid;
    /// The child's.
    std::string name;
};

}  // namespace VEXO::IntroMenu::AccountManagement
