/*
 * Turns the exception with which the account refuses an address into a returned error code, so
 * that the save is reached only with an accepted address.
 */
#include "ui/account/AccountForm.h"

namespace VEXO::Castellune {

using namespace IntroMenu::AccountManagement;

AccountError SubmitAccount(AccountManager& accounts, const std::string& email, bool newsletter)
{
    Account& account = accounts.CurrentAccount();
    account.SetNewsletter(newsletter);
    try {
        account.SetEmail(email);
    } catch (const Account::FormatException& refusal) {
        return refusal.errorType;
    }
    accounts.SaveAccount();
    return AccountError::None;
}

}  // namespace VEXO::Castellune
