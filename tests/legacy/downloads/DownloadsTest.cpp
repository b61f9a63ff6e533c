/*
 * Runs downloads against a local test server and local files, and reads texts and pictures from an
 * external folder. A request enters the shared list of current downloads, leaves it when its reply
 * comes, and hands the result to a callback that appends to the fixture's record of what was
 * received. The order of that record therefore shows the order of completion. Failed downloads go
 * to a list of their own and call nobody.
 */
#include <fstream>

#include "core/serialization/Serializors.h"
#include "engine/platform/Device.h"
#include "legacy/downloads/DownloadMgr.h"
#include "legacy/downloads/ExternalResources.h"
#include "support/EngineTest.h"
#include "support/TestServer.h"

namespace {

using namespace engine;
using namespace std::string_literals;
using testing::ElementsAre;
using testing::Pair;

struct Score {
    static void Describe(TypeBuilder<Score>& type) { type.Field("points", &Score::points); }
    int points = 0;
};

class Downloads : public EngineTest {
protected:
    // Returns the full path for use in file addresses. The folders are made first because an
    // ofstream does not create them, and the temporary stream closes at the end of its statement,
    // so the bytes are on disk before the path is returned.
    std::string WriteFile(const std::string& path, const std::string& bytes)
    {
        const std::filesystem::path file = folder.ComputePath(path);
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << bytes;
        return file;
    }

    DownloadMgr& manager = SceneObject::Create("Downloads").AddComponent<DownloadMgr>();
    const DownloadMgr::Shared& lists = DownloadMgr::GetShared();
    ExternalResources folder{"extra/packs"};
    std::vector<std::string> received;
    const DownloadMgr::VoidDelegateWWW keep = [this](const HttpReply& reply) { received.push_back(reply.body); };
};

TEST_F(Downloads, FinishInAnyOrderAsRepliesTextsOrRecords)
{
    TestServer slow;
    // The form's reply is held back so that the file, though asked for second, finishes first:
    // "42" comes before "thanks".
    slow.Hold(true);
    slow.AnswerWith({.body = "thanks"});
    EXPECT_EQ(manager.Request(slow.Url("/form"), {{"name", "Ada & Co"}}, keep), "");

    const auto bson = std::make_shared<VEXO::BsonSerializor>();
    const auto bytes = bson->Serialize(Score{42});
    manager.DownloadFile<Score>("file://" + WriteFile("score", {bytes.begin(), bytes.end()}), bson,
                                [this](Score score) { received.push_back(std::to_string(score.points)); });
    RunFrames(2);
    ASSERT_EQ(lists.m_CurrentDownload.size(), 1);
    EXPECT_EQ(lists.m_CurrentDownload[0]->url, slow.Url("/form"));
    slow.Hold(false);
    RunUntilWebIsIdle();
    EXPECT_THAT(slow.Requests().at(0).form, ElementsAre(Pair("name", "Ada & Co")));

    // The text starts with a UTF-8 byte order mark, which must not reach the callback.
    slow.AnswerWith({.body = "\xEF\xBB\xBFnews"});
    manager.DownloadText(slow.Url(), [this](const std::string& text) { received.push_back(text); });
    // An empty callback is allowed; this download finishes without adding to what was received.
    manager.DownloadText(slow.Url(), {});
    RunUntilWebIsIdle();
    EXPECT_THAT(received, ElementsAre("42", "thanks", "news"));
    EXPECT_TRUE(lists.m_CurrentDownload.empty());
    EXPECT_TRUE(lists.m_DownloadFinished.empty());
}

TEST_F(Downloads, ThatFailAreLoggedAndCallNobody)
{
    TestServer server;
    server.AnswerWith({.status = 404});
    // True means that the download was started, not that it succeeded: the 404 is noticed later.
    EXPECT_TRUE(manager.DownloadFile(server.Url("/gone"), false, keep));
    RunUntilWebIsIdle();
    EXPECT_EQ(CountLogged("Erreur telechargement :" + server.Url("/gone")), 1);
    EXPECT_EQ(lists.m_DownloadCanceld.size(), 1);
    EXPECT_TRUE(lists.m_CurrentDownload.empty());
    EXPECT_TRUE(received.empty());
}

TEST_F(Downloads, StartOfflineOnlyForLocalFiles)
{
    GetDevice().isOffline = true;
    EXPECT_FALSE(manager.DownloadFile("http://127.0.0.1:1/", false, keep));
    EXPECT_EQ(manager.Request("http://127.0.0.1:1/", {}, keep), "Internet not reachable");
    const std::string file = WriteFile("note", "hello");
    EXPECT_TRUE(manager.DownloadFile(file, true, keep));
    ASSERT_EQ(lists.m_CurrentDownload.size(), 1);
    EXPECT_EQ(lists.m_CurrentDownload[0]->url, "file://" + file);
    RunUntilWebIsIdle();
    EXPECT_THAT(received, ElementsAre("hello"));
}

TEST_F(Downloads, ExternalTextsAreReadInTheEncodingThatTheyDeclare)
{
    // The s suffix keeps the zero bytes, at which a plain C string would end. The last sample's
    // mark, FF FE 00 00, begins with the shorter mark FF FE of the third, so the longer one has to
    // be recognised first.
    for (const std::string& bytes :
         {"aé♞😀"s, "\xEF\xBB\xBF"s + "aé♞😀", "\xFF\xFE\x61\0\xE9\0\x5E\x26\x3D\xD8\0\xDE"s,
          "\xFE\xFF\0\x61\0\xE9\x26\x5E\xD8\x3D\xDE\0"s, "\xFF\xFE\0\0\x61\0\0\0\xE9\0\0\0\x5E\x26\0\0\0\xF6\x01\0"s}) {
        WriteFile("text", bytes);
        EXPECT_EQ(folder.ReadAllText("text"), "aé♞😀") << testing::PrintToString(bytes);
    }
}

TEST_F(Downloads, AnExternalFolderGivesItsOwnTextsAndPictures)
{
    EXPECT_TRUE(std::filesystem::is_directory(DataFolder() / "extra/packs"));
    const std::string text = WriteFile("beach/a.txt", "one");
    // A folder whose name ends in .txt must be neither read as a text nor searched for the file
    // inside it.
    WriteFile("beach/deeper.txt/c.txt", "two");
    // Two pixels by one at three bytes each take exactly the six bytes abcdef.
    WriteFile("beach/Sand.ppm", "P6 2 1 255\nabcdef");
    EXPECT_THAT(folder.ReadAllDir("beach"), ElementsAre(Pair(text, "one")));
    const Asset<Sprite> picture = folder.LoadImage("beach/Sand.ppm");
    EXPECT_EQ(picture->name, "Sand");
    EXPECT_EQ(picture->PixelSize(), Vec2(2, 1));

    // Failures come back as null, an empty text or an empty result with a log line, not as
    // exceptions, even when a folder is read as a text.
    EXPECT_EQ(folder.LoadImage("beach/Sea.png"), nullptr);
    EXPECT_EQ(folder.ReadAllText("beach"), "");
    EXPECT_TRUE(folder.ReadAllDir("forest").empty());
    EXPECT_EQ(CountLogged(" : does not exist"), 2);
    EXPECT_EQ(CountLogged("ExternalResources error -> ReadAllDir : " + folder.RootPath() + "/forest : "), 1);
}

}  // namespace
