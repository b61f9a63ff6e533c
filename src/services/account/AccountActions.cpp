/*
 * Turns an account or a diploma request into the form fields sent to the backend. The constructors
 * copy what they need, so later changes to the account do not reach an action already built.
 * GetData starts with the base class's fields and adds its own behind them.
 */
#include "services/account/AccountActions.h"

#include "services/account/Account.h"

namespace VEXO::IntroMenu::AccountManagement {

AccountAction::AccountAction(const Account& account, std::string actionName, std::string locale)
    : BackendAction(std::move(actionName)),
      uuid(account.UUID()),
      email(account.Email()),
      newsletter(account.Newsletter()),
      locale(std::move(locale))
{
}

AccountAction AccountAction::BuildCreateAccountAction(const Account& account, std::string locale)
{
    // Creating and updating send the same fields and differ only in the action name.
    return {account, "create_user", std::move(locale)};
}

AccountAction AccountAction::BuildUpdateAccountAction(const Account& account, std::string locale)
{
    return {account, "update_user", std::move(locale)};
}

HttpFields AccountAction::GetData() const
{
    HttpFields form = BackendAction::GetData();
    form.emplace_back("uuid", uuid);
    // Without an address the field is left out altogether; an empty address is still sent as an
    // empty field.
    if (email) {
        form.emplace_back("email", *email);
    }
    form.emplace_back("newsletter", FromBool(newsletter));
    form.emplace_back("locale", locale);
    return form;
}

DiplomaRequestAction::DiplomaRequestAction(std::string uuid, std::string name)
    : BackendAction("request_diploma"), uuid(std::move(uuid)), name(std::move(name))
{
}

HttpFields DiplomaRequestAction::GetData() const
{
    HttpFields form = BackendAction::GetData();
    form.emplace_back("uuid", uuid);
    form.emplace_back("name", name);
    return form;
}

}  // namespace VEXO::IntroMenu::AccountManagement
