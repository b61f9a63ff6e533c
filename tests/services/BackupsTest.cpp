/*
 * Tests the backups of stored records and the support report built on the same dump. Backups fills
 * the store with two records and checks dumping, saving, restoring and deleting, including damaged
 * files and names that point elsewhere. SupportReport adds a TLS test server and the support tab:
 * a press uploads the records, and a mail link then carries the server's reply or the failure.
 * Tests choose the settings before they open the tab, and trust the server's certificate when the
 * upload should get through.
 */
#include <fstream>

#include "engine/base/Text.h"
#include "engine/platform/Device.h"
#include "engine/reflection/Json.h"
#include "engine/scenes/Scenes.h"
#include "engine/ui/Button.h"
#include "services/account/AccountManager.h"
#include "services/dumps/DataPersistenceDumper.h"
#include "services/support/SupportSettings.h"
#include "support/ShellTest.h"
#include "support/TestServer.h"

namespace VEXO {
namespace {

namespace fs = std::filesystem;
using DataDumped = DataPersistenceDumper::DataDumped;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;

class Backups : public ShellTest {
protected:
    // The members below are already initialised when this body runs. The value of "b" is itself
    // JSON with quotes and an accent, so a dump has to escape it as a string and bring it back
    // unchanged.
    Backups()
    {
        storage.SetString("b", R"({"name": "Zoé"})");
        storage.SetString("a", "1");
    }

    // Writes into the backup folder without going through the dumper, which allows contents it
    // wouldn't produce itself. The temporary stream closes the file at the end of the statement.
    void WriteFile(const std::string& name, const std::string& text) { std::ofstream(dumper.Path() / name) << text; }

    IDataStorage& storage = Resolve<IDataStorage>();
    DataPersistenceDumper& dumper = Resolve<DataPersistenceDumper>();
};

TEST_F(Backups, HoldEachPresentKeyOnceAndReadBackTheSame)
{
    const DataDumped dumped = dumper.DumpData("Mine", {"b", "missing", "a", "b"});
    dumper.DumpAndSaveKeys("Mine", {"a"});
    // Saving under the same name replaces the first file. Of "b", "missing", "a", "b" the backup
    // keeps "b" and "a": in the order asked for, without the absent key or the repetition.
    dumper.DumpAndSaveKeys("Mine", {"b", "missing", "a", "b"});

    // Parsing and writing the text again evens out its layout, so that just the fields, their
    // order and their values are compared.
    EXPECT_EQ(WriteJson(ParseJson(*ReadFile(DataFolder() / "BackupDataPersistence/Mine.txt"))),
              R"({"backupName":"Mine","dateTimeSerialized":")" + dumped.TimeStampText() +
                  R"(","dataKeys":["b","a"],"dataValues":["{\"name\": \"Zoé\"}","1"]})");
    // Time passes before the files are read, so an equal time stamp must be the saved one and not
    // the time of reading.
    RunSeconds(2.0F);
    const auto backups = dumper.GetBackups();
    ASSERT_EQ(backups.size(), 1U);
    EXPECT_EQ(backups.front().Data(), dumped.Data());
    EXPECT_EQ(backups.front().TimeStamp(), dumped.TimeStamp());
}

TEST_F(Backups, OfTheWholeStoreHoldTheRecordsThatItsIndexOfKeysLost)
{
    // Puts a record in the store that its list of keys doesn't know. A dump without a key list
    // must find it all the same.
    StoreUnlisted("lost", "2");
    EXPECT_THAT(dumper.DumpData("All").Data(), testing::Contains(Pair("lost", "2")));
}

TEST_F(Backups, RestoreOverOtherRecordsOrInsteadOfThem)
{
    const DataDumped backup = dumper.DumpData("Mine", {"a"});
    storage.SetString("a", "2");
    // With false, the backup's records are written over the store and "b" survives; with true,
    // further down, the store ends up with the backup's records alone.
    dumper.LoadData(backup, false);
    EXPECT_EQ(storage.GetString("a"), "1");
    EXPECT_TRUE(storage.HasKey("b"));
    dumper.LoadData(backup, true);
    EXPECT_THAT(storage.GetAllKeys(), ElementsAre("a"));
}

TEST_F(Backups, ThatAreDamagedAreLeftOut)
{
    dumper.DumpAndSaveKeys("Good");
    WriteFile("Garbage.txt", "not JSON");
    // Two keys with one value: valid JSON, but the pairs can't be rebuilt, so it counts as
    // damaged. Notes.md is passed over for its extension, and no error is expected for it.
    WriteFile("Uneven.txt", R"({"dataKeys": ["a", "b"], "dataValues": ["1"]})");
    WriteFile("Notes.md", "not a backup");
    EXPECT_EQ(dumper.GetBackups().size(), 1U);
    for (const char* name : {"Garbage.txt", "Uneven.txt"}) {
        EXPECT_TRUE(TakeError("Can not parse " + (dumper.Path() / name).string() + " as DataDumped : "));
    }
}

TEST_F(Backups, NeverReachOutsideTheirFolder)
{
    std::vector<std::string> deleted;
    dumper.OnDataDeleted.Add(nullptr, [&](const std::string& name) { deleted.push_back(name); });
    WriteFile("../Precious.txt", "keep");
    // Both names lead to the same Precious.txt, one by stepping up a folder, the other because
    // joining a folder with an absolute path yields the absolute path.
    for (const std::string& name : {std::string("../Precious"), (DataFolder() / "Precious").string()}) {
        dumper.DumpAndSaveKeys(name);
        dumper.DeleteData(name);
    }
    EXPECT_EQ(ReadFile(DataFolder() / "Precious.txt"), "keep");

    dumper.DumpAndSaveKeys("Mine");
    dumper.DeleteData("Mine");
    // The second deletion finds no file and must not raise the event again. The list of one name
    // also shows that the refused names raised none.
    dumper.DeleteData("Mine");
    EXPECT_THAT(deleted, ElementsAre("Mine"));
    EXPECT_TRUE(fs::is_empty(dumper.Path()));
}

class SupportReport : public Backups {
protected:
    /// The support tab as its settings stand now; its start decides whether the button shows.
    Button& Open(const std::string& name = "Support")
    {
        // The text goes through fmt::format, so doubled braces stand for single ones, and the name
        // fills the one empty pair. Scene and root object share that name, which lets Close unload
        // the page and Get find the button.
        page = &LoadScene(fmt::format(R"(
objects:
  - name: {}
    components:
      Text: {{}}
      Text#2: {{}}
      OptionManager: {{ userUuid: ".:Text", version: ".:Text#2", sendButReport: Send, sending: Sending }}
    children:
      - {{ name: Send, components: {{ Button: {{}} }} }}
      - {{ name: Sending }}
)",
                                      name),
                          name);
        return Get<Button>(name + "/Send");
    }
    /// As the grown-up closing the parents' corner does.
    void Close()
    {
        GetScenes().Unload(*page);
        RunFrames(2);
        // The button went away with its page; clearing the pointer makes the next Send open a new
        // tab.
        button = nullptr;
    }

    static void UseSettings(const std::string& host, const std::string& address)
    {
        auto& settings = *GetResources().Load<Castellune::SupportSettings>("Support");
        settings.reportHost = host;
        settings.supportAddress = address;
    }
    void UseServer() { UseSettings(ReplaceAll(server.Url(""), "https://", ""), "help@castellune.example"); }

    /// The link that was opened. The tab opens at the first press.
    std::string Send()
    {
        if (button == nullptr) {
            button = &Open();
        }
        EXPECT_TRUE(button->object().IsActiveInHierarchy()) << "a report is only sent from a button that shows";
        button->onClick.Raise();
        RunUntilWebIsIdle();
        // This is the device's latest link, so a press that opens none would return the one from
        // before. Tests that send twice look for text that just the second link can hold.
        return GetDevice().lastOpenedLink;
    }

    TestServer server{TestServer::Security::Tls};
    Scene* page = nullptr;
    Button* button = nullptr;
};

TEST_F(SupportReport, UploadsEveryRecordAndMailsTheReply)
{
    UseServer();
    GetHttp().trustedCertificates = server.Certificate();
    // Plus, ampersand and equals sign have a meaning in a link. Left as they are, "&cc=" would
    // start a new mail field, so the body must carry them as %2B, %26 and %3D.
    server.AnswerWith({200, "Report 1+1 &cc=é"});
    const std::string name = Resolve<IntroMenu::AccountManagement::AccountManager>().CurrentAccount().UUID() + "_" +
                             GetDevice().BuildIdentifier();

    EXPECT_EQ(Send(), "mailto:help@castellune.example?subject=Castellune%20Bug%20Report%20%3A%20" + name +
                          "&body=Report%201%2B1%20%26cc%3D%C3%A9");
    ASSERT_EQ(server.Requests().size(), 1U);
    const auto request = server.Requests().front();
    EXPECT_EQ(request.method + request.path, "POST/upload/uploadxxx.php");
    EXPECT_EQ(request.contentType, "application/json");
    const auto report = FromJson<DataDumped>(request.body);
    EXPECT_EQ(report.BackupName(), name);
    // A superset, because the store also holds records the game made itself, such as the account.
    EXPECT_THAT(report.Data(), testing::IsSupersetOf({Pair("a", "1"), Pair("b", R"({"name": "Zoé"})")}));
    // The report is uploaded without leaving a file among the player's backups.
    EXPECT_TRUE(fs::is_empty(dumper.Path()));
}

TEST_F(SupportReport, GivesNothingToAnUntrustedServerAndMailsTheFailure)
{
    UseServer();
    // The certificate isn't trusted yet, so the connection fails before a request is sent, but the
    // mail still opens and tells of the failure.
    EXPECT_THAT(Send(), HasSubstr("&body=Failed%20to%20upload%20debug%20report%20%3A%20"));
    EXPECT_TRUE(TakeError("Failed to upload debug report : "));
    EXPECT_TRUE(server.Requests().empty());

    GetHttp().trustedCertificates = server.Certificate();
    server.AnswerWith({503, "Sorry"});
    EXPECT_THAT(Send(), HasSubstr("%20503"));
    EXPECT_TRUE(TakeError("Failed to upload debug report : "));
}

// The upload may take up to a minute, in which a grown-up presses again, or closes the corner.
TEST_F(SupportReport, GoesOnceForAPressAndMailsAfterTheCornerHasClosed)
{
    UseServer();
    GetHttp().trustedCertificates = server.Certificate();
    server.AnswerWith({200, "Report 7"});
    server.Hold(true);
    Button& send = Open();
    // Gives whether the button is blocked and whether the sending sign shows. Both are looked up
    // on each call, because closing the page ends the button that send refers to.
    const auto underWay = [this] {
        return std::pair{!Get<Button>("Support/Send").Interactable(),
                         ObjectAt("Support/Sending").IsActiveInHierarchy()};
    };
    EXPECT_EQ(underWay(), std::pair(false, false));
    send.onClick.Raise();
    RunFrames(3);
    // Raised directly, this press reaches the handler even though the button is blocked, so the
    // handler itself must turn it away. The single request counted at the end proves that it did.
    send.onClick.Raise();
    EXPECT_EQ(underWay(), std::pair(true, true));
    Close();
    Open();
    EXPECT_EQ(underWay(), std::pair(true, true)) << "a report sent on an earlier visit is still under way";
    Close();
    EXPECT_EQ(GetDevice().lastOpenedLink, "");

    // The reply arrives with no tab open, so opening the mail link can't depend on the page that
    // started the upload.
    server.Hold(false);
    RunUntilWebIsIdle();
    EXPECT_THAT(GetDevice().lastOpenedLink, testing::EndsWith("&body=Report%207"));
    EXPECT_EQ(server.Requests().size(), 1U);
    Open();
    EXPECT_EQ(underWay(), std::pair(false, false));
}

TEST_F(SupportReport, IsOfferedOnlyWhenItCanBeUploadedAndMailed)
{
    const struct {
        const char* why;
        const char* host;
        const char* address;
        bool offered;
    } cases[] = {
        {"as the game ships", "", "", false},
        {"nowhere to upload it", "", "help@castellune.example", false},
        {"no mail would show what became of it", "reports.example", "", false},
        {"both set", "reports.example", "help@castellune.example", true},
    };
    int tab = 0;
    for (const auto& c : cases) {
        UseSettings(c.host, c.address);
        // The tabs stay open through the loop, so each gets its own name, "Support1" to
        // "Support4", and the lookup can't return an earlier case's button.
        EXPECT_EQ(Open("Support" + std::to_string(++tab)).object().IsActiveInHierarchy(), c.offered) << c.why;
    }
}

}  // namespace
}  // namespace VEXO
