// Keeps the account in the data storage, and mirrors it to the backend.
#pragma once

#include <memory>
#include <string>

#include "core/serialization/ISerializor.h"
#include "services/account/Account.h"
#include "services/backend/BackendServer.h"
#include "shell/storage/IDataStorage.h"

namespace VEXO::Dorivaridazur {
class LocaleManager;
}

namespace VEXO::IntroMenu::AccountManagement {

class AccountManager final : public Object {
public:
    using Response = Castellune::Backend::BackendResponse<Account>;

    static constexpr const char* AccountManagementKey = "Account";

    static void Describe(TypeBuilder<AccountManager>& type);

    void Initialize(const std::string& requestURI) { server = Castellune::Backend::BackendServer(requestURI); }
    /// Without a stored account it creates one. So it does for a damaged one, which is logged and copied aside.
    void LoadAccount();
    void CreateAccount();
    /// Stores the account and posts it. A request that fails is ignored: the next save posts everything again.
    void SaveAccount();
    /// How many saves this run has made, so that a screen can tell the outcome of its own from that of another's.
    int SaveCount() const { return saveCount; }
    void SaveAccountLocally();
    /// The request that creates or updates the account, not yet sent.
    Castellune::Backend::RequestStream<Response> SynchronizeAccount() const;

    const Castellune::Backend::BackendServer& Server() const { return server; }
    /// Whether the account, and what the backend does with it, leave the device at all.
    bool Synchronizes() const { return server.HasAddress(); }
    /// Throws `InvalidOperationError` before the account is loaded.
    Account& CurrentAccount() const;

    /// Told the outcome of each save's request, by the save's place in `SaveCount`: true when the backend took the
    /// account, false when the request failed or was refused. Either way the account is stored on the device, and the
    /// next save posts it again.
    Event<int, bool> onSynchronized;

private:
    /// Whether the backend took the account.
    bool HandleResponse(Account& posted, const Response& response);

    Handle<Dorivaridazur::LocaleManager> localeManager;
    Handle<IDataStorage> dataStorage;
    Handle<ISerializor<std::string>> serializer;
    /// Shared with the requests under way, whose replies concern the account that they posted.
    std::shared_ptr<Account> account;
    Castellune::Backend::BackendServer server{""};
    int saveCount = 0;
};

}  // namespace VEXO::IntroMenu::AccountManagement
