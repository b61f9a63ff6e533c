/*
 * Exercises the analytics logger, the crash notice and the hand-run benches, mostly by comparing
 * the exact lines they log. Each test places one component in a small scene through Place,
 * triggers it, and reads its effect from Logged, from the component itself or from the scene
 * objects it was given. The three suites are aliases of one fixture, so they differ only in the
 * name under which their tests are reported. Game time moves only when a test runs frames or
 * seconds, which is what makes the timings checkable.
 */
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/graphics/Screen.h"
#include "engine/platform/Device.h"
#include "engine/ui/InputField.h"
#include "presentation/skins/BoardPieceSkinner.h"
#include "services/analytics/ChessAnalyticsMgr.h"
#include "services/analytics/LoggerServiceBehaviour.h"
#include "services/benches/AudioClipMemoryTest.h"
#include "services/benches/BackendTester.h"
#include "services/benches/ProfileTester.h"
#include "services/benches/ScTest.h"
#include "services/benches/TestAnimsManager.h"
#include "services/crashes/CrashNotification.h"
#include "services/diagnostics/MemoryMonitoringTool.h"
#include "shell/debug/LogConsole.h"
#include "support/ShellTest.h"
#include "support/TestServer.h"
#include "world/inventory/InventorySystem.h"

namespace VEXO::Castellune {
namespace {

using namespace Analytics;
using CrashReporting::CrashNotification;
using testing::ElementsAre;
using testing::IsEmpty;

class LogReadingTest : public ShellTest {
protected:
    /// What `work` logs.
    static std::vector<std::string> Logged(const std::function<void()>& work)
    {
        // The handler writes to lines by reference, so the subscription must not outlive this
        // call. It is keyed to listener, which is declared after lines and therefore destroyed
        // first.
        std::vector<std::string> lines;
        const Object listener;
        Log::Written().Add(&listener, [&](const LogEntry& entry) { lines.push_back(entry.message); });
        work();
        return lines;
    }

    /// Loads a scene whose first object has that component.
    template <class T>
    T& Place(const std::string& components, const std::string& otherObjects = {})
    {
        // With no other objects the list ends in a comma before the bracket, which YAML allows in
        // a flow sequence. The component is always looked up on Tool, so T must be among the
        // components given.
        LoadScene("objects: [{ name: Tool, components: { " + components + " } }, " + otherObjects + "]");
        return Get<T>("Tool");
    }
};

// Stands for an event that is not for marketing; its type name, in capitals, is expected in the
// log prefix.
struct QuietEvent : AnalyticsEventArgs {
    QuietEvent() : AnalyticsEventArgs("Quiet") { marketing = false; }
};

using AnalyticsHub = LogReadingTest;

TEST_F(AnalyticsHub, LoggerWritesEventsUntilItIsDisabled)
{
    auto& hub = Resolve<AnalyticsManager>();
    auto& logger = Place<LoggerServiceBehaviour>("LoggerServiceBehaviour: {}");
    logger.SubscribeToManager(hub);
    const auto notifyAll = [&] {
        hub.NotifyGameStart();
        hub.NotifyProgress(0.5F, {{"level", "Beach"}});
        hub.NotifyCustom("Coins", {{"count", 3}});
        hub.NotifyGameQuit();
    };
    const std::string from = " has been raised from VEXO.Analytics.AnalyticsManager";
    const std::string with = from + " with the following parameters:\n";
    // Progression lists the caller's own parameters first and its value after them, so level comes
    // before value. Events without parameters end after the sender's name, with no line break.
    EXPECT_THAT(Logged(notifyAll),
                ElementsAre("[ANALYTICS] [MARKETING] GameStart" + from,
                            "[ANALYTICS] [MARKETING] Progression" + with + "  - level: Beach\n  - value: 0.5\n",
                            "[ANALYTICS] [MARKETING] Coins" + with + "  - count: 3\n",
                            "[ANALYTICS] [MARKETING] GameQuit" + from));
    // The event goes straight to the logger, as none of the hub's calls above raises one that is
    // not for marketing.
    EXPECT_THAT(Logged([&] { logger.LogEvent(hub, QuietEvent()); }),
                ElementsAre(testing::EndsWith(".QUIETEVENT] [NOT MARKETING] Quiet" + from)));

    logger.active = false;
    EXPECT_THAT(Logged(notifyAll), IsEmpty());
    logger.active = true;
    // With active true again, the silence that follows can only come from this pair: disabling
    // ends the subscription and enabling does not renew it. Whoever enables the logger again must
    // also subscribe it again.
    logger.SetEnabled(false);
    logger.SetEnabled(true);
    EXPECT_THAT(Logged(notifyAll), IsEmpty());
}

TEST_F(AnalyticsHub, AWorldsFirstEndAlsoReportsTimeAndCrowns)
{
    auto& chess = Place<ChessAnalyticsMgr>(
        "ChessAnalyticsMgr: {}", "{ name: Bag, components: { InventorySystemInstaller: {}, InventorySystem: {} } }");
    Inventory& inventory = *Get<InventorySystem>("Bag").GetInventory();
    const auto crown = GetResources().Load<Item>("inventory/items/Crown");
    inventory.AddItem(crown, 3);
    // The coins are there to show that only crowns are counted: the expected value is 3, not 11.
    inventory.AddItem(GetResources().Load<Item>("inventory/items/Coin"), 8);

    using Events = std::vector<std::pair<std::string, AnalyticsParameters>>;
    Events events;
    Resolve<AnalyticsManager>().OnCustom.Add(nullptr, [&](const Object&, const AnalyticsEventArgs& args) {
        events.emplace_back(args.eventName, *args.parameters);
    });
    // The third argument is how often the world has been finished and the fourth the time taken. A
    // count of 1 yields four events, while a count of 2 yields two, without the separate time and
    // crowns, so six are expected in all.
    chess.NotifyWorldEnd("W", 2, 1, 95.5F);
    chess.NotifyWorldEnd("W", 2, 2, 99.0F);
    const Events expected = {
        {"WorldComplete:W:W2:FinishedCount", {{"value", 1}}},
        {"WorldComplete:W:W2:TimeSpent", {{"value", 95.5F}}},
        {"WorldComplete:W:W2:Crowns", {{"value", 3}}},
        {"MarketingProgress", {{"WorldName", "W_2"}, {"TimeSpent", 95.5F}, {"FinishedCount", 1}}},
        {"WorldComplete:W:W2:FinishedCount", {{"value", 2}}},
        {"MarketingProgress", {{"WorldName", "W_2"}, {"TimeSpent", 99.0F}, {"FinishedCount", 2}}},
    };
    EXPECT_EQ(events, expected);

    events.clear();
    // With the crowns gone, a first end must still report them, as 0. Index 2 is the place of the
    // crowns event in the order above.
    inventory.DestroyItem(crown);
    chess.NotifyWorldEnd("W", 2, 1, 0.0F);
    EXPECT_EQ(events.at(2).second, AnalyticsParameters({{"value", 0}}));
}

using CrashNotice = LogReadingTest;

TEST_F(CrashNotice, FadesForASecondAfterTheLatestExceptionOnly)
{
    auto& notice = Get<CrashNotification>("Persistent/CrashReporting");
    Place<Component>("ThrowMeAnException: {}");
    // A logged error must not start the notice. The component's own exception comes after about
    // two seconds, so at 1.9 the opacity is still 0, and at 2.5 half of the one-second fade is
    // over.
    Log::Error("Boom! is coming");
    RunSeconds(1.9F);
    EXPECT_EQ(notice.Opacity(), 0.0F);
    RunSeconds(0.6F);
    EXPECT_NEAR(notice.Opacity(), 0.5F, 0.1F);
    // A new exception restarts the fade: 0.9 seconds later about 0.1 is left, where the first fade
    // alone would have ended.
    Log::Exception(Error("Boom!"));
    RunSeconds(0.9F);
    EXPECT_NEAR(notice.Opacity(), 0.1F, 0.05F);

    notice.active = false;
    Log::Exception(Error("Boom!"));
    // An active notice would still stand near 0.8 after 0.2 seconds, so 0 shows that the exception
    // was ignored.
    RunSeconds(0.2F);
    EXPECT_EQ(notice.Opacity(), 0.0F);
    EXPECT_TRUE(TakeError("Boom!"));

    Screen::SetSize({1920, 1080});
    // A square of 128 lies flush with the far edges: 1920 - 128 = 1792 and 1080 - 128 = 952.
    EXPECT_EQ(CrashNotification::NotificationPosition(), (Rect{1792, 952, 128, 128}));
}

TEST_F(CrashNotice, ConsoleIsReadyButClosed)
{
    EXPECT_TRUE(Resolve<LogConsole>().IsActive());
    EXPECT_FALSE(Resolve<LogConsole>().IsShown());
}

TEST_F(CrashNotice, ObsoleteReporterSaysSo)
{
    Place<Component>("CrashReporterScript: { appID: App7 }");
    EXPECT_TRUE(TakeError("\"App7\""));
    EXPECT_TRUE(TakeError("The CrashReporterScript is no longer supported"));
}

using TestBenches = LogReadingTest;

TEST_F(TestBenches, MemoryMonitorLetsGoWhenTheSystemWarns)
{
    auto& monitor = Place<MemoryMonitoringTool>("MemoryMonitoringTool: { stresstest: true }");
    RunFrames(5);
    EXPECT_EQ(monitor.TextureCount(), 5);
    // No frame runs between the signal and the next check, so the textures must be released within
    // the handler. Until then the stress test adds one each frame.
    GetDevice().onLowMemory.Raise();
    EXPECT_EQ(monitor.TextureCount(), 0);
    RunFrames(2);
    EXPECT_EQ(CountLogged("DeviceInfo: "), 3);
    EXPECT_EQ(CountLogged("MemoryInfo: LowMemory"), 2);
}

TEST_F(TestBenches, BackendBenchLogsEachKindOfOutcome)
{
    using Backend::Testing::BackendTester;
    TestServer server;
    auto& bench = Place<BackendTester>("BackendTester: { testUrl: '" + server.Url() + "' }");
    // The answer is set before the request starts, and only what is logged while the request runs
    // its course is returned.
    const auto run = [&](void (BackendTester::*test)(), TestServer::Answer answer) {
        server.AnswerWith(std::move(answer));
        (bench.*test)();
        return Logged(RunUntilWebIsIdle);
    };
    EXPECT_THAT(run(&BackendTester::TestAccountCreation, {200, R"({"data": {"uuid": "u", "email": "a@b.c"}})"}),
                ElementsAre("Account[u,False,a@b.c]", "Completed"));
    // The first recorded request is the account creation, whatever the later runs send, and its
    // form is copied before they start.
    const std::map<std::string, std::string> sent = server.Requests().front().form;
    EXPECT_EQ(sent.count("email"), 0U) << "the bench has no address";
    EXPECT_EQ(sent.at("action"), "create_user");
    EXPECT_THAT(run(&BackendTester::TestAccountUpdate, {400, R"({"errors": {"k": [{"message": "No", "code": "c"}]}})"}),
                ElementsAre("k: [c] No", "Completed"));
    EXPECT_THAT(run(&BackendTester::TestRequestDiploma, {200, "plain"}),
                ElementsAre("Raw response: plain", "Completed"));
    // A 400 with structured errors still ends in Completed, as does a body that is not JSON, but a
    // 500 logs its status, body and headers instead.
    EXPECT_THAT(run(&BackendTester::TestRequestDiploma, {500, "Oops"}),
                ElementsAre("Status code: InternalServerError", "Oops", testing::StartsWith("Response Headers:\n")));
    EXPECT_TRUE(TakeError("k: [c] No") && TakeError("Oops"));
}

TEST_F(TestBenches, AccountSurvivesItsSerializer)
{
    auto& bench = Place<Backend::Testing::AccountSerializationTester>("AccountSerializationTester: {}");
    // The bench may log other lines too; only these must be among them, in any order.
    EXPECT_THAT(
        Logged([&] { bench.TestJSON(); }),
        testing::IsSupersetOf({"Code.Test, Field.Error", "Email serialization: True", "Newsletter serialization: True",
                               "Error count: 2, 2", "Field Field.Error:True"}));
}

TEST_F(TestBenches, ProfileBenchShowsSlotsAndTheirValues)
{
    // An active Empty child marks a place with nothing to show. The entry has one of its own for
    // the profile, and A and B each have one for a save slot.
    WriteContent("Display.yaml", "children: [{ name: Empty }]");
    auto& bench = Place<ProfileTester>(
        "ProfileTester: { saveSlotLabel: /Label, dataSaved: /Field, profilesDisplayed: [/Entry] }",
        "{ name: Label, template: ui/kit/Label }, { name: Field, template: ui/kit/InputField },"
        "{ name: Entry, children: [{ name: A, template: Display }, { name: B, template: Display }, { name: Empty }] }");
    auto& field = Get<InputField>("Field");
    const auto isEmpty = [&](const std::string& path) { return ObjectAt(path + "/Empty").IsActiveSelf(); };
    RunFrames();
    EXPECT_EQ(Get<Text>("Label").GetText(), "Current profile NONE have data: ");

    bench.CreateProfile();
    field.SetText("Kept");
    bench.Save();
    EXPECT_THAT((std::array{isEmpty("Entry"), isEmpty("Entry/A"), isEmpty("Entry/B")}),
                ElementsAre(false, false, true));
    bench.AddSaveSlotOnCurrentProfile();
    // Slot 1 is new and holds no data, so the field shows the bench's message. Going back to slot
    // 0 brings back Kept, which shows that the slots do not share their values.
    bench.LoadSaveSlotOnCurrentProfil(1);
    EXPECT_FALSE(isEmpty("Entry/B"));
    EXPECT_EQ(field.GetText(), "Not valide");
    bench.LoadSaveSlotOnCurrentProfil(0);
    EXPECT_EQ(field.GetText(), "Kept");
    bench.RemoveProfileAt(0);
    EXPECT_TRUE(isEmpty("Entry"));
}

TEST_F(TestBenches, AnimationBenchDressesAndMovesTheFigures)
{
    auto& bench = Place<TestAnimsManager>(
        "TestAnimsManager: { skin: White, afraid: true, move: true, atkTrigger: true, king: /King, rook: /Rook,"
        " kingSkinWhite: skins/White/King, rookSkinWhite: skins/White/Rook }",
        "{ name: King, template: PiecesMode/King_Renderer }, { name: Rook, template: PiecesMode/Rook_Renderer }");
    RunFrames();
    EXPECT_EQ(ObjectAt("King").GetComponentInChildren<BoardPieceSkinner>()->GetCurrentSkin()->AssetPath(),
              "skins/White/King");
    EXPECT_TRUE(ObjectAt("King").GetComponentInChildren<Animator>()->GetBool("Echec"));
    EXPECT_TRUE(ObjectAt("Rook").GetComponentInChildren<Animator>()->GetBool("Move"));
    // The attack flag works once: the bench clears it after use, while the other flags stay as
    // set.
    EXPECT_FALSE(bench.atkTrigger);
}

TEST_F(TestBenches, OnlyAWeakClipIsFreedAfterUse)
{
    auto& bench = Place<AudioClipMemoryTest>(
        "AudioSource: {}, AudioClipMemoryTest: { audioSource: ., test: { type: TestAsset,"
        " weaks: [{ resourcePath: audio/music/Home }], strongs: [audio/effects/Close] } }");
    const auto& source = Get<AudioSource>("Tool");
    bench.PlayWeak();
    // Only the id is remembered, so that the test itself does not hold on to the clip.
    const auto weakClip = source.Clip().Id();
    // Playing the strong clip takes the weak one off the source before Clean runs. The later
    // PlayWeak then has to load it anew, which shows in the different id.
    bench.PlayStrong();
    EXPECT_EQ(source.Clip()->name, "Close");
    bench.Clean();
    RunFrames();
    bench.PlayWeak();
    EXPECT_EQ(source.Clip()->name, "Home");
    EXPECT_NE(source.Clip().Id(), weakClip);
}

TEST_F(TestBenches, NestedRoutinesHandTheirValuesUp)
{
    auto& bench = Place<ScTest>("ScTest: {}");
    const auto run = [&] {
        bench.Start(bench.Prout());
        RunSeconds(4.0F);
    };
    // The numbers are the squares of 0 to 3, and END comes only after the nested routines have
    // finished; four seconds must be enough for all of it.
    EXPECT_THAT(Logged(run), ElementsAre("START", "0", "1", "4", "9", "FINISH", "END"));
}

}  // namespace
}  // namespace VEXO::Castellune
