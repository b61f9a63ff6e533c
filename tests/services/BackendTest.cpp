/*
 * Tests the backend protocol and the account kept in step with it, against a local test server.
 * BackendProtocol posts a diploma request and boils the reply down to one string, which tells
 * data, refusals, transfer errors and unreadable replies apart. The AccountRecord tests need no
 * server and cover the address check and the undoing of changes. AccountSync runs the account
 * manager through restarts, failures and late replies, and compares the stored record with what
 * was posted.
 */
#include "engine/base/Text.h"
#include "engine/reflection/Json.h"
#include "localization/locales/LocaleManager.h"
#include "services/account/AccountActions.h"
#include "services/account/AccountManager.h"
#include "support/ShellTest.h"
#include "support/TestServer.h"

namespace VEXO::Castellune::Backend {
namespace {

using namespace IntroMenu::AccountManagement;
using testing::AllOf;
using testing::HasSubstr;
using testing::StartsWith;

constexpr const char* Refusal = R"({"errors": {"name": [{"message": "Too long", "code": "long"},
    {"message": "Rude", "code": "rude"}], "email": [{"message": "Taken", "code": "7"}]}})";
// Expected text of the refusal above. A line break follows each field's heading but not its
// messages, so "- Rude (rude)" runs straight into "email errors:".
constexpr const char* RefusalText = "name errors:\n- Too long (long)- Rude (rude)email errors:\n- Taken (7)";

class BackendProtocol : public EngineTest {
protected:
    // The name holds an accent, a space and an ampersand, so the posted body shows whether form
    // encoding works: "Zo%C3%A9+%26+Al".
    static RequestStream<BackendResponse<Diploma>> AskDiploma(const std::string& url)
    {
        return BackendServer(url).ExecuteAction<Diploma>(DiplomaRequestAction("u1", "Zoé & Al"));
    }

    // Gives the reply's errors if it has any, else the request_uuid of its data; a failure becomes
    // "transfer error" or the exception's own text. If neither handler runs, the string stays
    // empty and matches none of the expected outcomes.
    std::string OutcomeOf(TestServer::Answer answer)
    {
        server.AnswerWith(std::move(answer));
        std::string outcome;
        AskDiploma(server.Url())
            .Subscribe(
                nullptr,
                [&](const auto& reply) {
                    outcome = reply.HasError() ? reply.errors.ToString() : reply.data->request_uuid;
                },
                [&](const std::exception& error) {
                    outcome = dynamic_cast<const TransferError*>(&error) != nullptr ? "transfer error" : error.what();
                });
        RunUntilWebIsIdle();
        // The result is ignored because just the unreadable replies are expected to log this.
        TakeError("Deserialization exception");
        return outcome;
    }

    TestServer server;
};

TEST_F(BackendProtocol, TellsAnswersFromFailures)
{
    // The status and the body decide together. A 404 that carries errors counts as a refusal, but
    // one with "{}" is a transfer error, and so is a 500 with the same errors. A 403 fails even
    // though its body holds data, while an empty errors object beside data on a 200 is no error.
    const struct {
        int status;
        const char* body;
        const char* outcome;
    } cases[] = {
        {200, R"({"data": {"request_uuid": "d1"}})", "d1"},
        {200, R"({"data": {"$type": "Account", "request_uuid": "d2"}, "errors": {}})", "d2"},
        {200, Refusal, RefusalText},
        {404, Refusal, RefusalText},
        {500, Refusal, "transfer error"},
        {404, "{}", "transfer error"},
        {403, R"({"data": {"request_uuid": "d3"}, "errors": {}})", "transfer error"},
        {200, "{}", "Could not deserialize {}"},
        {200, "", "Could not deserialize \n"},
        {200, "null", "Could not deserialize null"},
        {200, R"({"errors": [1]})", "Could not deserialize "},
        {502, "<html>", "Could not deserialize <html>"},
    };
    for (const auto& c : cases) {
        EXPECT_THAT(OutcomeOf({c.status, c.body}), StartsWith(c.outcome)) << c.status << " " << c.body;
    }
}

TEST_F(BackendProtocol, QuotesAHundredCharactersOfAnUnreadableReplyAndItsHeaders)
{
    // Each letter takes two bytes in UTF-8, so the limit is seen to count characters: 100 letters,
    // or 200 bytes, are quoted whole. With 101, the quote is 97 letters and three dots, which
    // again makes 100.
    const auto letters = [](int count) { return ReplaceAll(std::string(count, 'e'), "e", "é"); };
    EXPECT_THAT(OutcomeOf({200, letters(100), {{"X-Trace", "abc"}}}),
                AllOf(StartsWith("Could not deserialize " + letters(100) + "\nResponse headers:\n"),
                      HasSubstr("\nX-Trace:abc\n")));
    EXPECT_THAT(OutcomeOf({200, letters(101)}), StartsWith("Could not deserialize " + letters(97) + "...\n"));
}

TEST_F(BackendProtocol, PostsOnceForEachSubscriptionAndAnswersOnlyThoseStillThere)
{
    server.AnswerWith({200, R"({"data": {}})"});
    const auto stream = AskDiploma(server.Url("/action"));
    RunUntilWebIsIdle();
    // Building the stream sends nothing; the post waits for a subscription.
    EXPECT_TRUE(server.Requests().empty());

    std::string heard;
    const auto subscribe = [&](const Object* owner, const std::string& name) {
        stream.Subscribe(
            owner, [&heard, name](const auto&) { heard += name; }, BackendUtils::DefaultOnError,
            [&heard] { heard += " completed"; });
    };
    // The temporary owner is destroyed at the end of this statement, before the reply is handled.
    // Its request is still posted, which makes two in all, but neither its answer nor its
    // completion is heard.
    subscribe(std::make_unique<Object>().get(), "gone");
    subscribe(nullptr, "waiting");
    RunUntilWebIsIdle();

    EXPECT_EQ(heard, "waiting completed");
    ASSERT_EQ(server.Requests().size(), 2U);
    const auto request = server.Requests().front();
    EXPECT_EQ(request.method + request.path, "POST/action");
    EXPECT_EQ(request.contentType, "application/x-www-form-urlencoded");
    EXPECT_EQ(request.body, "action=request_diploma&uuid=u1&name=Zo%C3%A9+%26+Al");
}

TEST_F(BackendProtocol, WithoutAnAddressSendsNothingAndReportsNothing)
{
    AskDiploma("").Subscribe(nullptr, [](const auto&) { ADD_FAILURE(); }, BackendUtils::DefaultOnError);
    // Asked right after subscribing, before any frame could finish a request and hide that it had
    // been sent.
    EXPECT_FALSE(GetHttp().IsBusy());
    RunUntilWebIsIdle();
}

TEST_F(BackendProtocol, SendsNothingInTheClearBeyondThisMachine)
{
    server.AnswerWith({200, R"({"data": {"request_uuid": "d1"}})"});
    const std::string local = ReplaceAll(server.Url(), "http://", "");
    // Each of these would reach the test server, under another name.
    for (const std::string& address : {"http://localhost@" + local, "HTTP://user:secret@" + local, "ftp://" + local}) {
        AskDiploma(address).Subscribe(nullptr, [](const auto&) { ADD_FAILURE(); }, BackendUtils::DefaultOnError);
        EXPECT_TRUE(TakeError(R"(is not an "https" address, so nothing is sent to it)")) << address;
    }
    RunUntilWebIsIdle();
    EXPECT_TRUE(server.Requests().empty());
    // The plain local address still gets its answer, so the empty request list above comes from
    // the refusals and not from a server that can't be reached.
    EXPECT_EQ(OutcomeOf({200, R"({"data": {"request_uuid": "d1"}})"}), "d1");
}

TEST(AccountRecord, TakesWhateverHoldsAnAddressAndKeepsItsOwnOtherwise)
{
    // The text must contain a character, an @, at least one more character and then a dot, all on
    // one line. Nothing has to follow the dot, so "a@b." passes, while "a@.c" has nothing between
    // the @ and the dot, and "a.b@c" has its dot too early.
    const std::pair<const char*, bool> cases[] = {
        {"a@b.c", true},    {"a@b.", true},   {"write to a@b.c please", true},
        {"@a@b.c", true},   {"", false},      {"@b.c", false},
        {"a@.c", false},    {"a.b@c", false}, {"a@", false},
        {"a@b\n.c", false},
    };
    for (const auto& [text, isValid] : cases) {
        Account account("id", "old@mail.example", false);
        try {
            account.SetEmail(text);
        } catch (const Account::FormatException& error) {
            EXPECT_EQ(error.errorType, Account::FormatException::ErrorType::InvalidEmail);
        }
        // This also catches a setter that rejects a text without throwing, or throws after having
        // changed the address.
        EXPECT_EQ(account.Email(), isValid ? text : "old@mail.example") << text;
    }
}

TEST(AccountRecord, RestoresTheLatestChangeUnlessItWasApplied)
{
    Account account("id", "a@b.c", false);
    account.SetEmail("d@e.f");
    account.SetNewsletter(true);
    // One Restore takes back both changes. After Apply, further down, the same call finds nothing
    // to undo and the new values stay.
    account.Restore();
    EXPECT_EQ(account.ToString(), "Account[id,False,a@b.c]");
    account.SetEmail("d@e.f");
    account.SetNewsletter(true);
    account.Apply();
    account.Restore();
    EXPECT_EQ(account.ToString(), "Account[id,True,d@e.f]");
}

class AccountSync : public ShellTest {
protected:
    AccountSync() { server.AnswerWith({200, "{}"}); }

    // Manager, Current and Stored look their service up on each call, so a test holds no reference
    // across StartAgainOnline.
    static AccountManager& Manager() { return Resolve<AccountManager>(); }
    static Account& Current() { return Manager().CurrentAccount(); }
    static std::string Stored() { return Resolve<IDataStorage>().GetString("Account"); }

    void StartAgainOnline()
    {
        const auto settings = ReadFile(*GetResources().FindFile("Settings.yaml"));
        // The address has to be in the settings before the services start again, since that start
        // is what should post the new account.
        WriteContent("Settings.yaml", ReplaceAll(*settings, "backendUrl: \"\"", "backendUrl: " + server.Url()));
        Crash();
        StartServices();
        RunUntilWebIsIdle();
    }

    TestServer server;
};

TEST_F(AccountSync, IsCreatedOnceAndUpdatedInLaterRuns)
{
    Resolve<IDataStorage>().DeleteKey("Account");
    RunFrames();
    StartAgainOnline();
    const std::string uuid = Current().UUID();
    EXPECT_THAT(uuid, testing::MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));
    EXPECT_EQ(Stored(),
              R"({"uuid":")" + uuid + R"(","newsletter":false,"email":"","registered":true,"backendErrors":{}})");

    StartAgainOnline();
    // The second start and this save together lead to a single update. The account is already
    // registered, so create_user isn't posted again.
    Manager().SaveAccount();
    RunUntilWebIsIdle();
    Resolve<Dorivaridazur::LocaleManager>().SetLocaleUI(std::string("fr-FR"));
    Current().SetNewsletter(true);
    Current().SetEmail("a+b@c.d");
    Manager().SaveAccount();
    RunUntilWebIsIdle();

    std::vector<std::string> posts;
    for (const auto& request : server.Requests()) {
        // The identifier differs from run to run, so it is replaced by "ID" before the posts are
        // compared as whole strings.
        posts.push_back(ReplaceAll(request.body, uuid, "ID"));
    }
    EXPECT_THAT(posts,
                testing::ElementsAre("action=create_user&uuid=ID&newsletter=false&locale=en-US",
                                     "action=update_user&uuid=ID&email=&newsletter=false&locale=en-US",
                                     "action=update_user&uuid=ID&email=a%2Bb%40c.d&newsletter=true&locale=fr-FR"));
}

TEST_F(AccountSync, StaysUnregisteredAndQuietWhileTheBackendFails)
{
    const auto save = [](const std::string& url) {
        Manager().Initialize(url);
        Manager().SaveAccount();
    };
    // This server lives until the statement ends, so nobody answers at its address by the time the
    // web requests run.
    save(TestServer().Url());
    RunUntilWebIsIdle();
    for (const int status : {500, 404}) {
        server.AnswerWith({status, "{}"});
        save(server.Url());
        RunUntilWebIsIdle();
    }

    server.AnswerWith({200, "{}"});
    // With the answer held back, the account must stay unregistered in memory and in storage:
    // posting isn't enough, the reply has to arrive.
    server.Hold(true);
    save(server.Url());
    RunSeconds(2.0F);
    EXPECT_FALSE(Current().Registered());
    EXPECT_THAT(Stored(), HasSubstr(R"("registered":false)"));
    server.Hold(false);
    RunUntilWebIsIdle();
    EXPECT_TRUE(Current().Registered());
}

TEST_F(AccountSync, KeepsARefusalOnTheAccountThatWasPosted)
{
    Manager().Initialize(server.Url());
    server.AnswerWith({422, Refusal});
    Manager().SaveAccount();
    RunUntilWebIsIdle();
    EXPECT_TRUE(TakeError(std::string("Response send errors:\n") + RefusalText));
    EXPECT_EQ(Current().BackendErrors().ToString(), RefusalText);
    // The refusal is kept on the account in memory, but the stored record has an empty
    // backendErrors.
    EXPECT_THAT(Stored(), HasSubstr(R"("registered":false,"backendErrors":{})"));

    server.AnswerWith({200, "{}"});
    Manager().SaveAccount();
    // The new account is made while the reply to the old one is still on its way. The empty
    // address keeps the new one from being posted, so if it became registered, that could come
    // only from the old account's reply.
    Manager().Initialize("");
    Manager().CreateAccount();
    RunUntilWebIsIdle();
    EXPECT_FALSE(Current().Registered());
}

TEST_F(AccountSync, SetsAnUnreadableAccountAsideAndMakesANewOne)
{
    const struct {
        std::string damaged;
        const char* email;
    } cases[] = {
        {R"({"uuid": "cut)", ""},
        {"null", ""},
        {"[7]", ""},
        {R"({"uuid": "", "email": "a@b.c"})", "a@b.c"},
        {R"({"uuid": null, "email": "a@b.c"})", "a@b.c"},
        {R"({"uuid": " ", "email": "a@b.c", "registered": true})", "a@b.c"},
        {R"({"uuid": {}, "email": "a@b.c", "registered": true})", "a@b.c"},
    };
    auto& storage = Resolve<IDataStorage>();
    for (const auto& c : cases) {
        // Removes the copy set aside by the previous case, so the one found below must come from
        // this case.
        storage.DeleteKey("Account.damaged");
        storage.SetString("Account", c.damaged);
        Manager().LoadAccount();
        EXPECT_TRUE(TakeError("Account is damaged")) << c.damaged;
        EXPECT_EQ(storage.GetString("Account.damaged"), c.damaged);
        // The replacement has to be in storage as well as in memory, or the next load would meet
        // the damaged record again.
        EXPECT_EQ(FromJson<Account>(Stored()).UUID(), Current().UUID());
        EXPECT_EQ(Current().UUID().size(), 36U) << c.damaged << ": a new identifier, not an empty one";
        EXPECT_EQ(Current().Email().value_or(""), c.email) << c.damaged << ": the parent's address stays";
        EXPECT_FALSE(Current().Registered()) << c.damaged << ": a new identifier is registered anew";
    }
}

}  // namespace
}  // namespace VEXO::Castellune::Backend
