#include "services/account/AccountManager.h"

#include "engine/base/Text.h"
#include "localization/locales/LocaleManager.h"
#include "services/account/AccountActions.h"

namespace VEXO::IntroMenu::AccountManagement {

void AccountManager::Describe(TypeBuilder<AccountManager>& type)
{
    type.Inject(&AccountManager::localeManager)
        .Inject(&AccountManager::dataStorage)
        .Inject(&AccountManager::serializer)
        .Property("account", &AccountManager::account);
}

Account& AccountManager::CurrentAccount() const
{
    if (!account) {
        throw InvalidOperationError("The account has not been loaded yet");
    }
    return *account;
}

void AccountManager::LoadAccount()
{
    if (dataStorage->HasKey(AccountManagementKey)) {
        try {
            const auto stored = serializer->Deserialize<Value>(dataStorage->GetString(AccountManagementKey));
            auto read = stored.Find("uuid") != nullptr ? DecodeAs<std::shared_ptr<Account>>(stored) : nullptr;
            // An empty one would be posted, and shown to a parent, as this computer's account.
            if (!read || Trim(read->UUID()).empty()) {
                throw FormatError("The account has no identifier");
            }
            account = std::move(read);
            return;
        } catch (const FormatError& error) {
            SetDamagedEntryAside(*dataStorage, AccountManagementKey, error);
        }
    }
    CreateAccount();
}

void AccountManager::CreateAccount()
{
    account = std::make_shared<Account>();
    SaveAccount();
}

void AccountManager::SaveAccount()
{
    SaveAccountLocally();
    const int save = ++saveCount;
    SynchronizeAccount().Subscribe(
        this,
        [this, save, posted = account](const Response& response) {
            onSynchronized.Raise(save, HandleResponse(*posted, response));
        },
        [this, save](const std::exception&) { onSynchronized.Raise(save, false); });
}

void AccountManager::SaveAccountLocally()
{
    // The backend's errors last for one run: the stored record has their member, but always empty.
    Account stored = CurrentAccount();
    stored.SetBackendErrors({});
    dataStorage->SetString(AccountManagementKey, serializer->Serialize(stored));
}

Castellune::Backend::RequestStream<AccountManager::Response> AccountManager::SynchronizeAccount() const
{
    const Account& current = CurrentAccount();
    const std::string& locale = localeManager->LocaleUI()->CultureName();
    return server.ExecuteAction<Account>(current.Registered()
                                             ? AccountAction::BuildUpdateAccountAction(current, locale)
                                             : AccountAction::BuildCreateAccountAction(current, locale));
}

bool AccountManager::HandleResponse(Account& posted, const Response& response)
{
    if (response.HasError()) {
        posted.SetBackendErrors(response.errors);
        SaveAccountLocally();
        Log::Error("Response send errors:\n" + response.errors.ToString());
        return false;
    }
    if (!posted.Registered()) {
        posted.Register();
        SaveAccountLocally();
    }
    Log::Info("Backend request was successful, and returned: " + (response.data ? response.data->ToString() : ""));
    return true;
}

}  // namespace VEXO::IntroMenu::AccountManagement
