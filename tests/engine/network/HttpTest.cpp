/*
 * Sends requests to a TestServer and checks both what arrives there and what the reply holds. Most
 * tests go through Fetch, which sends, runs frames until the web is idle and returns the finished
 * reply. The others keep the shared reply themselves, or drop it, to look at requests that are cut
 * off or that nobody waits for.
 */
#include <fstream>

#include "engine/network/Http.h"
#include "support/EngineTest.h"
#include "support/TestServer.h"

using namespace engine;
using testing::Contains;
using testing::HasSubstr;

namespace {

class HttpTest : public EngineTest {
protected:
    static HttpReply Fetch(const HttpRequest& request)
    {
        const Http::Reply reply = GetHttp().Send(request);
        // Sending must return before there is an answer, since frames would otherwise wait for the
        // network.
        EXPECT_FALSE(reply->isDone);
        RunUntilWebIsIdle();
        EXPECT_TRUE(reply->isDone);
        return *reply;
    }

    TestServer server;
};

TEST_F(HttpTest, SendsFormsAndJsonUnharmed)
{
    // The length is given because a string built from the bare literal would stop at the zero byte
    // and hold just "a".
    server.AnswerWith({.body = std::string("a\0b", 3)});
    const HttpReply reply = Fetch(HttpRequest::PostForm(server.Url("/act"), {{"name", "Zoé & Co+1=2"}, {"none", ""}}));
    Fetch(HttpRequest::PostJson(server.Url(), R"({"a": 1})"));
    Fetch(HttpRequest::Get(server.Url()));

    EXPECT_FALSE(reply.Failed()) << reply.error;
    EXPECT_EQ(reply.body, std::string("a\0b", 3));
    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 3U);
    // The two bytes of é become %C3%A9 and the space becomes a plus, so a real plus has to be
    // written as %2B. An empty value keeps its name and equals sign.
    EXPECT_EQ(requests[0].body, "name=Zo%C3%A9+%26+Co%2B1%3D2&none=");
    EXPECT_EQ(requests[0].form.at("name"), "Zoé & Co+1=2");
    EXPECT_EQ(requests[1].contentType, "application/json");
    EXPECT_EQ(requests[1].body, R"({"a": 1})");
    EXPECT_EQ(requests[2].method, "GET");
}

TEST_F(HttpTest, AnErrorStatusKeepsItsBodyAndHeaders)
{
    // The header's value contains a colon itself, so a header may be split at the first one only.
    server.AnswerWith({422, "why", {{"X-Reason", "a: b"}}});
    const HttpReply reply = Fetch(HttpRequest::Get(server.Url()));
    EXPECT_THAT(reply.error, HasSubstr("422"));
    EXPECT_EQ(reply.status, 422);
    EXPECT_EQ(reply.body, "why");
    EXPECT_THAT(reply.headers, Contains(std::pair<std::string, std::string>("X-Reason", "a: b")));
}

TEST_F(HttpTest, ALocalFileIsReadOnlyWhenAskedForAsOne)
{
    const auto file = DataFolder() / "secret.txt";
    // The unnamed stream closes at the end of this statement, so the file is complete before any
    // request.
    std::ofstream(file) << "secret";
    server.AnswerWith({302, "", {{"Location", "file://" + file.string()}}});
    // The first address redirects to the file, the second names it directly and the third is no
    // address at all. For the redirect too, the status is 0 and not 302.
    for (const std::string& url : {server.Url(), "file://" + file.string(), std::string("no address")}) {
        const HttpReply reply = Fetch(HttpRequest::Get(url));
        EXPECT_TRUE(reply.Failed()) << url;
        EXPECT_EQ(reply.status, 0) << url;
        EXPECT_EQ(reply.body, "") << url;
    }

    const Http::Reply found = GetHttp().ReadLocalFile(file);
    const Http::Reply missing = GetHttp().ReadLocalFile(DataFolder() / "missing.txt");
    RunFrames();
    EXPECT_EQ(found->body, "secret");
    EXPECT_TRUE(missing->Failed());
}

TEST_F(HttpTest, ASecureServerMustBeTrustedAndStaySecure)
{
    TestServer secure(TestServer::Security::Tls);
    EXPECT_TRUE(Fetch(HttpRequest::Get(secure.Url())).Failed());
    // The connection fails before the request is sent, so the server has recorded nothing.
    EXPECT_TRUE(secure.Requests().empty());

    GetHttp().trustedCertificates = secure.Certificate();
    EXPECT_EQ(Fetch(HttpRequest::Get(secure.Url())).status, 200);

    // The redirect leads from the secure server to the plain one. It must fail without the plain
    // server ever being asked.
    secure.AnswerWith({307, "", {{"Location", server.Url()}}});
    EXPECT_TRUE(Fetch(HttpRequest::Get(secure.Url())).Failed());
    EXPECT_TRUE(server.Requests().empty());
}

TEST_F(HttpTest, ASilentServerNeitherHoldsFramesNorTheEndOfTheProgram)
{
    server.Hold(true);
    HttpRequest request = HttpRequest::Get(server.Url());
    request.timeout = std::chrono::milliseconds(100);
    EXPECT_THAT(Fetch(request).error, HasSubstr("timed out"));

    const Http::Reply abandoned = GetHttp().Send(HttpRequest::Get(server.Url()));
    RunFrames(10);
    // The request is still unanswered here. Restarting must not wait for it, and its reply stays
    // unfinished.
    Restart();
    EXPECT_FALSE(abandoned->isDone);
}

TEST_F(HttpTest, ARequestGoesOutThoughNobodyKeepsItsReply)
{
    // The returned reply is dropped at once, so the request cannot depend on the caller holding
    // it.
    GetHttp().Send(HttpRequest::Get(server.Url()));
    RunUntilWebIsIdle();
    EXPECT_EQ(server.Requests().size(), 1U);
}

}  // namespace
