// Test benches for the backend and for the account's stored form. They only log what they get.
#pragma once

#include <optional>
#include <string>

#include "core/serialization/ISerializor.h"
#include "services/account/Account.h"
#include "services/backend/BackendServer.h"

namespace VEXO::Castellune::Backend::Testing {

class BackendTester final : public Component {
public:
    using Account = IntroMenu::AccountManagement::Account;

    static void Describe(TypeBuilder<BackendTester>& type);

    void TestAccountCreation();
    void TestAccountUpdate();
    void TestRequestDiploma();
    static void HandleResponse(const BackendResponse<Account>& response);

private:
    void OnStart() override { server = BackendServer(testUrl); }

    /// An empty address is none, so that the request leaves the field out rather than sending it blank.
    Account GetAccount() const { return {uuid, email.empty() ? std::nullopt : std::optional(email), newsletter}; }
    void Post(const BackendAction& action);

    std::string testUrl;
    std::string uuid = IntroMenu::AccountManagement::NewUuid();
    std::string email;
    std::string accountName;
    bool newsletter = false;
    std::string locale = "en-US";
    BackendServer server{""};
};

class AccountSerializationTester final : public Component {
public:
    static void Describe(TypeBuilder<AccountSerializationTester>& type);

    void TestJSON() const;
    void TestJsonUtility() const;
    void TestSerializer(const ISerializor<std::string>& serializer) const;

private:
    void OnStart() override;

    IntroMenu::AccountManagement::Account account;
};

}  // namespace VEXO::Castellune::Backend::Testing
