#include "services/account/AccountManager.h"

#include "engine/base/Text.h"
#include "engine/reflection/SalvagingReader.h"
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

// Each member is read on its own, so that one that cannot be read costs the parent nothing else.
void AccountManager::LoadAccount()
{
    if (dataStorage->HasKey(AccountManagementKey)) {
        try {
            const auto stored = serializer->Deserialize<Value>(dataStorage->GetString(AccountManagementKey));
            const SalvagingReader reader;
            auto read = DecodeAs<std::shared_ptr<Account>>(stored, reader);
            if (!read) {
                throw FormatError("The account is empty");
            }
            std::string damage = reader.Summary();
            // An empty identifier would be posted, and shown to a parent, as this computer's account. A new one keeps
            // the parent's address and choices, and is registered anew.
            const bool renewed =
                stored.Find("uuid") == nullptr || reader.WasSetAside("uuid") || Trim(read->UUID()).empty();
            if (renewed) {
                read = std::make_shared<Account>(NewUuid(), read->Email(), read->Newsletter());
                damage += damage.empty() ? "it has no identifier" : "; it has no identifier";
            }
            if (!damage.empty()) {
                SetDamagedEntryAside(*dataStorage, AccountManagementKey, FormatError(damage));
            }
            account = std::move(read);
            // So that the next start reads what this one mended, and a new identifier is registered.
            if (renewed) {
                SaveAccount();
            } else if (!damage.empty()) {
                SaveAccountLocally();
            }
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
