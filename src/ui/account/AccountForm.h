// What the two screens that edit the account have in common.
#pragma once

#include <string>

#include "services/account/AccountManager.h"

namespace VEXO::Castellune {

using AccountError = IntroMenu::AccountManagement::Account::FormatException::ErrorType;

inline constexpr const char* InvalidEmailText = "The email address is not valid";

/// Writes both into the account and saves it. A refused address leaves the newsletter choice changed but unsaved.
AccountError SubmitAccount(IntroMenu::AccountManagement::AccountManager& accounts, const std::string& email,
                           bool newsletter);

}  // namespace VEXO::Castellune
