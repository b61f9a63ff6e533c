/*
 * Sends account and diploma requests to a configured server and logs the outcome, and separately
 * takes an account through two serializers and back. The request methods need `OnStart` to have
 * run, because it builds the server from `testUrl`. Creation and update share `Post` and
 * `HandleResponse`, while the diploma request logs its reply as plain text. The serializer bench
 * likewise fills its account in `OnStart`, and both of its tests then run the same checks on it.
 */
#include "services/benches/BackendTester.h"

#include "core/serialization/Serializors.h"
#include "engine/base/Text.h"
#include "services/account/AccountActions.h"

namespace VEXO::Castellune::Backend::Testing {
namespace {

using namespace IntroMenu::AccountManagement;

void LogCompletion()
{
    Log::Info("Completed");
}

// Keeps the order of the entries and repeats a key that occurs twice, so that two logged lines can
// be compared by eye.
std::string KeysOf(const BackendErrorDictionary& errors)
{
    std::vector<std::string> keys;
    for (const auto& entry : errors.entries) {
        keys.push_back(entry.first);
    }
    return Join(keys, ", ");
}

std::string Verdict(bool holds)
{
    return holds ? "True" : "False";
}

}  // namespace

void BackendTester::Describe(TypeBuilder<BackendTester>& type)
{
    type.Base<Component>()
        .Field("testUrl", &BackendTester::testUrl)
        .Field("uuid", &BackendTester::uuid)
        .Field("email", &BackendTester::email)
        .Field("accountName", &BackendTester::accountName)
        .Field("newsletter", &BackendTester::newsletter)
        .Field("locale", &BackendTester::locale)
        .Method("TestAccountCreation", &BackendTester::TestAccountCreation)
        .Method("TestAccountUpdate", &BackendTester::TestAccountUpdate)
        .Method("TestRequestDiploma", &BackendTester::TestRequestDiploma);
}

void BackendTester::TestAccountCreation()
{
    // The account is put together from the fields on each call, so an edit to them counts at once.
    // A new `testUrl` does not, since only `OnStart` reads it.
    Post(AccountAction::BuildCreateAccountAction(GetAccount(), locale));
}

void BackendTester::TestAccountUpdate()
{
    Post(AccountAction::BuildUpdateAccountAction(GetAccount(), locale));
}

void BackendTester::Post(const BackendAction& action)
{
    // With `this` as the owner, a reply that comes after the bench is destroyed reaches none of
    // the handlers. `LogCompletion` runs only after `HandleResponse`, so a failed request logs its
    // error without "Completed".
    server.ExecuteAction<Account>(action).Subscribe(this, HandleResponse, BackendUtils::DefaultOnWWWError,
                                                    LogCompletion);
}

void BackendTester::TestRequestDiploma()
{
    server.ExecuteAction(DiplomaRequestAction(uuid, accountName))
        .Subscribe(
            this, [](const std::string& text) { Log::Info("Raw response: " + text); }, BackendUtils::DefaultOnWWWError,
            LogCompletion);
}

// Data and errors are looked at separately. A response without an error may still carry no data,
// which logs "Null", and the loop below logs nothing when there are no entries. One key can hold
// several errors, and each gets a line of its own.
void BackendTester::HandleResponse(const BackendResponse<Account>& response)
{
    if (!response.HasError()) {
        Log::Info(response.data ? response.data->ToString() : "Null");
    }
    for (const auto& [key, errors] : response.errors.entries) {
        for (const BackendError& error : errors) {
            Log::Error(fmt::format("{}: [{}] {}", key, error.code, error.message));
        }
    }
}

void AccountSerializationTester::Describe(TypeBuilder<AccountSerializationTester>& type)
{
    type.Base<Component>()
        .Method("TestJSON", &AccountSerializationTester::TestJSON)
        .Method("TestJsonUtility", &AccountSerializationTester::TestJsonUtility);
}

void AccountSerializationTester::OnStart()
{
    account.SetNewsletter(true);
    account.SetEmail("tester@castellune.example");
    BackendErrorDictionary errors;
    // Two keys with different prefixes, so that the round trip has more than one entry to keep.
    errors.entries.emplace_back("Code.Test", std::vector{BackendError{"This is a test message", "test"}});
    errors.entries.emplace_back("Field.Error", std::vector{BackendError{"This is a field test message", "field"}});
    account.SetBackendErrors(std::move(errors));
}

void AccountSerializationTester::TestJSON() const
{
    TestSerializer(JsonSerializor());
}

void AccountSerializationTester::TestJsonUtility() const
{
    TestSerializer(JsonUtilitySerializor());
}

// Tests the error dictionary by itself and then the whole account that contains it, which tells a
// fault in the dictionary's form from one in the account's. Nothing is asserted: the log has to be
// read.
void AccountSerializationTester::TestSerializer(const ISerializor<std::string>& serializer) const
{
    const BackendErrorDictionary& errors = account.BackendErrors();
    const std::string errorText = serializer.Serialize(errors);
    Log::Info(errorText);
    // The keys after the round trip come first, and the ones they started from follow, so the two
    // lines match when no key was lost or changed.
    Log::Info(KeysOf(serializer.Deserialize<BackendErrorDictionary>(errorText)));
    Log::Info(KeysOf(errors));

    const std::string accountText = serializer.Serialize(account);
    Log::Info(accountText);
    const auto copy = serializer.Deserialize<Account>(accountText);
    Log::Info("Email serialization: " + Verdict(copy.Email() == account.Email()));
    Log::Info("Newsletter serialization: " + Verdict(copy.Newsletter() == account.Newsletter()));
    Log::Info(fmt::format("Error count: {}, {}", copy.BackendErrors().entries.size(), errors.entries.size()));
    // This goes over the copy, so an entry lost on the way gets no line here and shows only in the
    // counts above, as in "1, 2". An entry is compared as a whole, its key together with its
    // errors.
    for (const auto& entry : copy.BackendErrors().entries) {
        Log::Info("Field " + entry.first + ":" + Verdict(std::ranges::count(errors.entries, entry) > 0));
    }
}

}  // namespace VEXO::Castellune::Backend::Testing
