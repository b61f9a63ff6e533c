// The parents' screens over the game's own templates. The plays intro, parents, profiles and languages walk through
// them as a family does; these tests are for what a play cannot reach or see.
#include <set>

#include "engine/content/Resources.h"
#include "engine/platform/Device.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UIImage.h"
#include "localization/locales/LocaleManager.h"
#include "services/support/SupportSettings.h"
#include "shell/profiles/ProfileManager.h"
#include "shell/saves/CrownSaver.h"
#include "shell/scenes/SceneSystem.h"
#include "support/PointerTest.h"
#include "support/TestServer.h"
#include "support/TextLines.h"
#include "ui/account/AccountModifier.h"
#include "ui/account/EmailRegistrationFlowStateController.h"
#include "ui/account/ErrorDisplayer.h"
#include "ui/flow/HyperlinkView.h"
#include "ui/flow/StateMachine.h"
#include "ui/parents/ParentalGateView.h"
#include "ui/parents/TabView.h"
#include "ui/profiles/ProfileCreateFlowStateController.h"
#include "ui/profiles/ProfileView.h"
#include "ui/profiles/TimedButton.h"

namespace {

using namespace VEXO;
using namespace VEXO::Castellune;
using IntroMenu::AccountManagement::AccountManager;
using testing::ElementsAre;

// Starts the services but loads no scene. A test puts objects on a bare screen through Show, or
// opens one of the game's scenes through Open, and may set the language, the profiles or the
// backend before that, since those live in the persistent container.
class Menus : public PointerTest {
protected:
    Menus() { StartServices(); }

    template <class T>
    static T& Resolve()
    {
        return GetScenes().Persistent().GetContainer().Resolve<T>();
    }
    static ProfileManager& Profiles() { return Resolve<ProfileManager>(); }
    static void Speak(const std::string& language) { Resolve<Dorivaridazur::LocaleManager>().SetLocaleUI(language); }

    /// Puts objects on a screen, as children of "Screen".
    void Show(std::string_view children)
    {
        // The doubled braces come out as single ones; the plain pair takes the children, which may
        // be several YAML objects with commas between them.
        LoadScene(fmt::format("objects: [{{ name: Screen, template: ui/kit/Screen, children: [{}] }}]", children));
        RunSeconds(1.0F);
    }
    void Open(const std::string& scene)
    {
        // Additive loading keeps the scenes that are already there, so a test can compare two of
        // them, such as home and the parent corner.
        GetScenes().Load(scene, LoadSceneMode::Additive);
        RunSeconds(1.5F);
    }
    void PassGate(std::string_view path)
    {
        // Hands the right digits straight to the gate instead of tapping its keys, then waits for
        // it to give way to what lies behind it.
        auto& gate = Get<ParentalGateView>(path);
        for (const int digit : gate.Code()) {
            gate.Check(digit);
        }
        RunSeconds(2.5F);
    }
    void Hold(std::string_view path, int finger = 0)
    {
        // Presses without letting go, so the caller decides how long the hold lasts and ends it
        // with Release. Where no press can reach the object, value() throws and the test fails.
        // Another finger leaves finger 0 free for taps elsewhere.
        Press(GetEventSystem().FindTapPoint(ObjectAt(path)).value(), finger);
    }
    /// Every text of the scenes that are loaded, shown or not.
    static std::vector<const Text*> LoadedTexts()
    {
        std::vector<const Text*> texts;
        for (const Scene* scene : GetScenes().Loaded()) {
            for (const SceneObject* root : scene->Roots()) {
                for (const Text* text : root->GetComponentsInChildren<Text>()) {
                    texts.push_back(text);
                }
            }
        }
        return texts;
    }
    /// Runs a step by itself. Its trigger ends up in `handler`.
    Task RunStep(IntroMenu::Flow::IRunnable& step)
    {
        // The task goes back to the caller, who can ask whether the step still waits for the user.
        // The second that runs here gives the step time to bring up its panel.
        const Task task = StartRoutine(step.Run(&handler));
        RunSeconds(1.0F);
        return task;
    }

    // Shared by all steps that a test runs, so what it reports is the trigger of the latest step
    // that asked for one.
    IntroMenu::Flow::StateMachine handler;
};

// Types a wrong code and then the right one, with surplus taps after both. The string of outcomes
// must grow by one letter for each attempt, so a tap that counted too much would show as an extra
// F or S.
TEST_F(Menus, TheGateCountsEachKeyOnceAndNoneWhileItShowsAnError)
{
    Show(
        "{ name: Gate, template: ui/parents/Gate, components: { ParentalGateView: { visible: true, "
        "refreshCodeOnStart: true } } }");
    auto& gate = Get<ParentalGateView>("Screen/Gate");
    std::string outcomes;
    gate.onCodeSuccess.Add(nullptr, [&] { outcomes += "S"; });
    gate.onCodeFailure.Add(nullptr, [&] { outcomes += "F"; });
    // The remainder keeps the spoilt digit on the keypad: a 9 raised by one gives 10, which stands
    // for Key0.
    const auto type = [this](int digit) { Tap(fmt::format("Screen/Gate/Panel/Keypad/Key{}", digit % 10)); };
    const auto& firstWord = Get<Text>("Screen/Gate/Panel/Words/First");
    gate.EnableButtons();

    const std::vector<int> spoilt = gate.Code();
    // For the code 3, 5, 8 the taps are 3, 6, 5, 8. The 6 spoils the attempt, and the right digits
    // after it must neither repair it nor cause a second failure.
    for (const int digit : {spoilt[0], spoilt[1] + 1, spoilt[1], spoilt[2]}) {
        type(digit);
    }
    RunSeconds(1.5F);
    EXPECT_EQ(outcomes, "F");
    // A failed attempt must bring a new code, or a child could get through by trying the same one
    // again and again. The word's colour is back to white as well, so no progress is left showing.
    EXPECT_NE(gate.Code(), spoilt);
    EXPECT_EQ(firstWord.GetColor(), Color::White());

    type(gate.Code()[0]);
    RunSeconds(0.6F);
    const std::string english = firstWord.GetText();
    const Color matched = firstWord.GetColor();
    // Changes the language in the middle of an attempt. The word must be translated while the
    // colour that marks its digit as matched stays, and the two digits below must still complete
    // the same code.
    Speak("fi-FI");
    EXPECT_NE(firstWord.GetText(), english);
    EXPECT_NE(matched, Color::White());
    EXPECT_EQ(firstWord.GetColor(), matched);

    // The first two taps finish the code; the 0 and the 1 arrive after the success and must not
    // raise another outcome.
    for (const int digit : {gate.Code()[1], gate.Code()[2], 0, 1}) {
        type(digit);
    }
    EXPECT_EQ(outcomes, "FS");
    EXPECT_TRUE(gate.Validated());
}

// Sets a digit count that the template's texts do not match, and then raises a key by hand under
// conditions that real taps do not produce. Each fault must come out as an error that names it.
TEST_F(Menus, AFaultyGateSaysWhatIsWrongAndStaysShut)
{
    Show("{ name: Gate, template: ui/parents/Gate, components: { ParentalGateView: { codeDigitCount: 4 } } }");
    EXPECT_TRUE(TakeError("CodeCount and codeDigitTexts amount is not the same"));
    auto& gate = Get<ParentalGateView>("Screen/Gate");
    EXPECT_FALSE(gate.Validated());

    gate.EnableButtons();
    auto& key = Get<Button>("Screen/Gate/Panel/Keypad/Key1");
    // Raising the event goes round the touch input, so no object has been selected yet. The gate
    // takes its digit from the label of the selected object and has nothing to read here.
    key.onClick.Raise();
    EXPECT_TRUE(TakeError("No selected object"));
    // A label that begins with a digit but is no number: a parser that stopped at the first letter
    // would take it for a 1.
    key.GetComponentInChildren<Text>()->SetText("1st");
    GetEventSystem().SetSelected(&key.object());
    key.onClick.Raise();
    EXPECT_TRUE(TakeError("Caught exception while parsing 1st "));
    EXPECT_TRUE(TakeError("not a number"));
}

// The children stand in the order C, A, B with the indices 9, 2, 5. The manager must line them up
// as A, B, C, gaps in the numbering included, and open the tab whose index is 5 rather than the
// fifth one.
TEST_F(Menus, TabsLineUpByIndexAndShowOnePageAtATime)
{
    // Adds a Shadow below the toggle of the shipped tab, which gives the manager's shadow setting
    // something to act on.
    WriteContent("ShadedTab.yaml",
                 "{ template: ui/parents/Tab, children: [{ name: Toggle, children: [{ name: Shadow }] }] }");
    Show(R"(
{ name: Tabs, components: { RectTransform: { size: [900, 400] }, ToggleGroup: {},
                            TabViewManager: { startingTabIndex: 5, tabSpacing: 10, fixShadows: true } },
  children: [
    { name: C, template: ShadedTab, components: { TabView: { tabIndex: 9 } } },
    { name: A, template: ShadedTab, components: { TabView: { tabIndex: 2 } } },
    { name: B, template: ShadedTab, components: { TabView: { tabIndex: 5 } },
      children: [{ name: Toggle, components: { RectTransform: { anchor: Top, size: [100, 80] } } }] }] },
{ name: Stray, template: ShadedTab })");
    EXPECT_TRUE(TakeError("Tab prefab need a UITabsManager in its ancestor"));
    const auto onScreen = [this](const std::string& tab) {
        // Measures in screen pixels, which equal canvas units at the default size, so the spacing
        // of 10 shows as 10.
        return ViewToScreen(Get<RectTransform>("Screen/Tabs/" + tab + "/Toggle").WorldRect());
    };
    const auto isOpen = [this](const std::string& tab) {
        return ObjectAt("Screen/Tabs/" + tab + "/Page").IsActiveSelf();
    };

    // B is given a width of 100 of its own, so C lands in the right place only if the manager adds
    // up real widths instead of using one step for all tabs.
    EXPECT_NEAR(onScreen("B").x, onScreen("A").Max().x + 10.0F, 0.1F);
    EXPECT_NEAR(onScreen("B").width, 100.0F, 0.1F);
    EXPECT_NEAR(onScreen("C").x, onScreen("B").Max().x + 10.0F, 0.1F);
    // The toggles of A and C stand apart, yet their shadows must share one x.
    EXPECT_NEAR(ObjectAt("Screen/Tabs/C/Toggle/Shadow").transform().Position().x,
                ObjectAt("Screen/Tabs/A/Toggle/Shadow").transform().Position().x, 0.001F);
    EXPECT_THAT((std::vector{isOpen("A"), isOpen("B"), isOpen("C")}), ElementsAre(false, true, false));

    Tap("Screen/Tabs/A/Toggle");
    EXPECT_THAT((std::vector{isOpen("A"), isOpen("B"), isOpen("C")}), ElementsAre(true, false, false));
    // A was the second child and is now the last of three: opening a tab moves it behind its
    // siblings in the list, so the order of the children cannot serve as the order of the tabs.
    EXPECT_EQ(ObjectAt("Screen/Tabs/A").SiblingIndex(), 2);
}

// Texts that differ only in one step of their paths, such as the tabs' labels, are neighbours, which a reader compares:
// one that had to shrink to fit reads as less important than the others.
TEST_F(Menus, NeighbouringTextsKeepOneSizeInEveryLanguage)
{
    // All three scenes stay loaded together, so one pass over the languages covers them.
    for (const char* scene : {"Intro", "Home", "ParentCorner"}) {
        Open(scene);
    }
    auto& locales = Resolve<Dorivaridazur::LocaleManager>();
    for (const auto& locale : locales.AvailableLocales()) {
        locales.SetLocaleUI(*locale);
        RunFrames();
        std::map<std::string, std::vector<const Text*>> neighbours;
        for (const Text* text : LoadedTexts()) {
            // The slash at the end closes the last step too, so the loop below can treat it like
            // the others.
            const std::string path = text->object().Path() + "/";
            for (std::size_t start = 0, end = 0; (end = path.find('/', start)) != std::string::npos; start = end + 1) {
                const std::string pattern = path.substr(0, start) + "*" + path.substr(end);
                // The size that was set is part of the key, so a heading and a body text that
                // happen to be neighbours are not compared.
                neighbours[fmt::format("{}{}", pattern, text->FontSize())].push_back(text);
            }
        }
        for (const auto& [pattern, texts] : neighbours) {
            for (const Text* text : texts) {
                // Compares the sizes after fitting, not the ones that were set, which are equal
                // within a group. The first text of the group serves as the measure for the rest.
                EXPECT_EQ(text->Layout().fontSize, texts.front()->Layout().fontSize)
                    << locale->CultureName() << " " << pattern << ": \"" << text->GetText() << "\" beside \""
                    << texts.front()->GetText() << "\"";
            }
        }
    }
}

// The guide says that the corner shows the game's version: the one that home shows, not a code that no parent reads.
TEST_F(Menus, TheSupportTabShowsTheVersionThatHomeShows)
{
    // Home is loaded beside the corner because its own version text is what the last line compares
    // with.
    Open("Home");
    Open("ParentCorner");
    PassGate("ParentScreen/Gate");
    Tap("ParentScreen/Corner/Panel/Tabs/SupportTab/Toggle");
    const std::string shown = Get<Text>("ParentScreen/Corner/Panel/Tabs/SupportTab/Page/Version/Value").GetText();
    // Accepts a form like 1.4.2 (37). Without this check two empty texts would pass as equal.
    EXPECT_THAT(shown, testing::MatchesRegex(R"([0-9]+\.[0-9]+\.[0-9]+ \([0-9]+\))"));
    EXPECT_EQ(shown, Get<Text>("Screen/Version").GetText());
}

TEST_F(Menus, ALinkOfTheParentCornerOpensItsShippedPageInTheLanguageShown)
{
    Open("ParentCorner");
    PassGate("ParentScreen/Gate");
    Tap("ParentScreen/Corner/Panel/Tabs/LinksTab/Toggle");
    const std::string privacy = "ParentScreen/Corner/Panel/Tabs/LinksTab/Page/Privacy";
    Tap(privacy);
    EXPECT_THAT(GetDevice().lastOpenedLink, testing::StartsWith("file:///"));
    EXPECT_THAT(GetDevice().lastOpenedLink, testing::EndsWith("/localization/en-US/pages/privacy.html"));
    // The tab stays open while the language changes, so the second tap finds the Finnish page only
    // if the link works out its path when it is tapped.
    Speak("fi-FI");
    Tap(privacy);
    EXPECT_THAT(GetDevice().lastOpenedLink, testing::EndsWith("/localization/fi-FI/pages/privacy.html"));
}

TEST_F(Menus, ALinkOpensAnAddressWhenOneIsSetAndNoFileBeyondItsPages)
{
    // Site has both a page and a target, and the target must win. Climber's page steps out of the
    // folder of pages, so it must be refused even though the path would lead back to a page that
    // exists.
    Show(R"({ name: Site, components: { HyperlinkView: { page: terms, target: "https://example.org/terms" } } },
            { name: Climber, components: { HyperlinkView: { page: ../pages/privacy } } })");
    Get<HyperlinkView>("Screen/Site").Access();
    EXPECT_EQ(GetDevice().lastOpenedLink, "https://example.org/terms");
    Get<HyperlinkView>("Screen/Climber").Access();
    EXPECT_TRUE(TakeError("No page \"../pages/privacy\""));
    // Still the address from before: the refused link opened nothing.
    EXPECT_EQ(GetDevice().lastOpenedLink, "https://example.org/terms");
}

TEST_F(Menus, OnlyAnAcceptedAddressReachesTheBackend)
{
    TestServer server;
    server.AnswerWith({200, R"({"data":{}})", {}});
    // Giving the account manager an address is what switches the backend on; with an empty one it
    // keeps the account on the device.
    Resolve<AccountManager>().Initialize(server.Url());
    Show("{ name: Step, template: ui/intro/EmailStep }");
    const Task step = RunStep(Get<EmailRegistrationFlowStateController>("Screen/Step"));
    const std::string panel = "Screen/Step/Registration/Panel/";

    Tap(panel + "Fields/Newsletter");
    // The first address has no @ and must be refused. The check at the head of the loop runs on
    // both rounds, so on the second it shows that the refused address did not end the step.
    for (const char* address : {"ada.example.com", "ada@example.com"}) {
        EXPECT_TRUE(step.IsRunning());
        Get<InputField>(panel + "Fields/Address").SetText(address);
        Tap(panel + "Save");
        RunSeconds(1.0F);
    }
    RunUntilWebIsIdle();
    RunSeconds(1.0F);

    EXPECT_FALSE(step.IsRunning());
    // Stops the test here if the count is wrong, since the lines below read the first request.
    ASSERT_EQ(server.Requests().size(), 1U);
    EXPECT_EQ(server.Requests()[0].form["email"], "ada@example.com");
    EXPECT_EQ(server.Requests()[0].form["newsletter"], "true");
    // The first address raised an error and the second cleared it. A new language makes the texts
    // be set again, which must not bring the old message back.
    Speak("fr-FR");
    EXPECT_EQ(Get<ErrorDisplayer>(panel + "Fields/Error").ErrorMessage(), "") << "a cleared error stays cleared";
}

// A request that fails is not tried again: the step says, as the corner does, that the address stays here until a
// later save, and lets the parent save again or go on. While the backend has not answered, only going on is offered.
TEST_F(Menus, TheEmailStepSaysSoWhenTheBackendDidNotTakeTheAddress)
{
    TestServer server;
    server.AnswerWith({500, "", {}});
    Resolve<AccountManager>().Initialize(server.Url());
    Show("{ name: Step, template: ui/intro/EmailStep }");
    const Task step = RunStep(Get<EmailRegistrationFlowStateController>("Screen/Step"));
    const std::string panel = "Screen/Step/Registration/Panel/";
    const auto kept = [&] { return ObjectAt(panel + "KeptLocally").IsActiveInHierarchy(); };
    Get<InputField>(panel + "Fields/Address").SetText("ada@example.com");

    // Held before the tap, so the time between the request and its reply lasts as long as the
    // checks need.
    server.Hold(true);
    Tap(panel + "Save");
    RunSeconds(1.0F);
    EXPECT_TRUE(step.IsRunning());
    EXPECT_FALSE(Get<Button>(panel + "Save").Interactable()) << "dimmed while the backend has not answered";
    server.Hold(false);
    RunUntilWebIsIdle();
    RunSeconds(1.0F);
    TakeError("Response send errors");
    EXPECT_TRUE(step.IsRunning());
    // After the failure the notice has taken the place of the introduction, and Save can be
    // pressed again, since nothing else would send the address.
    EXPECT_TRUE(kept());
    EXPECT_FALSE(ObjectAt(panel + "Intro").IsActiveInHierarchy());
    EXPECT_TRUE(Get<Button>(panel + "Save").Interactable());
    // The address is in the device's storage although the backend answered with 500.
    EXPECT_THAT(Resolve<IDataStorage>().GetString(AccountManager::AccountManagementKey),
                testing::HasSubstr("ada@example.com"));

    // The same panel and the same address, now with a backend that accepts: the second save must
    // end the step with its usual trigger.
    server.AnswerWith({200, R"({"data":{}})", {}});
    Tap(panel + "Save");
    RunUntilWebIsIdle();
    RunSeconds(1.0F);
    EXPECT_FALSE(step.IsRunning());
    EXPECT_EQ(handler.TriggerRequested(), "Next");

    // Going on while the backend has not answered keeps the address all the same.
    server.Hold(true);
    const Task again = RunStep(Get<EmailRegistrationFlowStateController>("Screen/Step"));
    EXPECT_FALSE(kept()) << "a new visit starts with the introduction";
    Get<InputField>(panel + "Fields/Address").SetText("ben@example.com");
    Tap(panel + "Save");
    // Skips at once, with the reply to the save still held, so what is stored cannot depend on
    // that reply.
    Tap(panel + "Skip");
    RunSeconds(1.0F);
    EXPECT_FALSE(again.IsRunning());
    EXPECT_THAT(Resolve<IDataStorage>().GetString(AccountManager::AccountManagementKey),
                testing::HasSubstr("ben@example.com"));
    // Lets the late reply arrive after the step has ended, while the server still stands, so that
    // the test ends with no request open.
    server.Hold(false);
    RunUntilWebIsIdle();
}

/// The texts and controls of the e-mail step and the parent corner that hold only in some set-ups of the online
/// services, which the settings make independent of each other.
class ServiceTexts : public Menus {
protected:
    static constexpr std::string_view Step = "Screen/Step/Registration/Panel/";
    static constexpr std::string_view Tabs = "ParentScreen/Corner/Panel/Tabs/";

    // A flag that is false changes nothing and so stands for the service as the game ships it,
    // that is, not set. Call it before WhatShows, so that the screens open with the services
    // already in place.
    static void SetServices(bool backend, bool report)
    {
        if (backend) {
            Resolve<AccountManager>().Initialize("https://backend.example/action");
        }
        if (report) {
            auto& support = *GetResources().Load<SupportSettings>("Support");
            support.reportHost = "reports.example";
            support.supportAddress = "help@castellune.example";
        }
    }

    /// Those of `Paths` that show, in the intro's step and in the corner's tabs.
    std::vector<std::string> WhatShows()
    {
        // Runs the intro's step first and opens the corner beside it, so both can be read in one
        // go. The services must be set by then.
        Show("{ name: Step, template: ui/intro/EmailStep }");
        const Task step = RunStep(Get<EmailRegistrationFlowStateController>("Screen/Step"));
        Open("ParentCorner");
        PassGate("ParentScreen/Gate");
        // A tab's page shows only while its tab is chosen, so each path is read with each tab chosen.
        std::set<std::string> shown;
        for (const char* tab : {"AccountTab", "SupportTab"}) {
            Tap(fmt::format("{}{}/Toggle", Tabs, tab));
            for (const std::string& path : Paths) {
                // Turns the short name into a real path: Tabs/SupportTab/Page/Report loses its
                // first step and gets the prefix Tabs, and a name that begins with Step gets the
                // prefix Step. ObjectAt finds hidden objects too, so it is the activity that
                // decides.
                if (ObjectAt(
                        fmt::format("{}{}", path.starts_with("Step") ? Step : Tabs, path.substr(path.find('/') + 1)))
                        .IsActiveInHierarchy()) {
                    // A set, because the step's texts show whichever tab is chosen and would
                    // otherwise be listed twice.
                    shown.insert(path);
                }
            }
        }
        // Comes out sorted by name, not in the order of Paths, so callers compare it without
        // regard to order.
        return {shown.begin(), shown.end()};
    }

    /// "Step/" stands for the intro's panel and "Tabs/" for the corner's tabs.
    static inline const std::vector<std::string> Paths = {
        "Step/Heading",
        "Step/LocalHeading",
        "Step/Intro",
        "Step/KeptHere",
        "Step/KeptForReport",
        "Step/Fields/Newsletter",
        "Tabs/AccountTab/Page/Intro",
        "Tabs/AccountTab/Page/KeptHere",
        "Tabs/AccountTab/Page/KeptForReport",
        "Tabs/AccountTab/Page/Editor/Fields/Newsletter",
        "Tabs/SupportTab/Page/Intro",
        "Tabs/SupportTab/Page/NoReport",
        "Tabs/SupportTab/Page/NoReportHere",
        "Tabs/SupportTab/Page/Report",
    };
};

// One set-up of the two services, with the short names of what must show in it; whatever else
// Paths lists must be hidden.
struct SetUpCase {
    const char* name;
    bool backend;
    bool report;
    /// In the order of `Paths`.
    std::vector<std::string> shown;
};

// GoogleTest finds this function by the type of its argument and prints the name in place of the
// struct's bytes when a case fails.
void PrintTo(const SetUpCase& setUp, std::ostream* out)
{
    *out << setUp.name;
}

// Adds the parameter to the fixture, so that tests without one can go on using ServiceTexts
// itself.
class ServiceSetUps : public ServiceTexts, public testing::WithParamInterface<SetUpCase> {};

// Where a service is missing, its promise is missing too, and what stays on the device is said only as far as it is
// true: a report takes the address away even without a backend, and a backend is a service even without a report.
TEST_P(ServiceSetUps, ShowOnlyWhatIsTrueOfTheServicesThatAreSet)
{
    SetServices(GetParam().backend, GetParam().report);
    // Checks both directions: a missing text fails the test, and so does one that shows without
    // being listed.
    EXPECT_THAT(WhatShows(), testing::UnorderedElementsAreArray(GetParam().shown));
}

// A text that had to shrink to fit its box, such as a longer translation of a notice, reads as less important than the
// others on its page, and a word alone on its last line looks forgotten there. The notices count too: they wait,
// unseen, for their turn. So do the other menus: the intro's first screen, home and the profiles.
TEST_P(ServiceSetUps, EachTextShowsAtItsOwnSizeWithNoWordAloneInEveryLanguage)
{
    SetServices(GetParam().backend, GetParam().report);
    // Called for its effect, not its result: it leaves the intro's step and the open corner
    // loaded, whose texts are read below along with those of the three other scenes.
    WhatShows();
    for (const char* scene : {"Intro", "Home", "Profiles"}) {
        Open(scene);
    }
    auto& locales = Resolve<Dorivaridazur::LocaleManager>();
    for (const auto& locale : locales.AvailableLocales()) {
        locales.SetLocaleUI(*locale);
        for (const char* tab : {"LanguageTab", "AccountTab", "SupportTab", "LinksTab"}) {
            Tap(fmt::format("{}{}/Toggle", Tabs, tab));
            for (const Text* text : LoadedTexts()) {
                const std::string where =
                    fmt::format("{} {}: \"{}\"", locale->CultureName(), text->object().Path(), text->GetText());
                // The size after fitting must equal the one that was set. This is stricter than
                // the comparison of neighbours above, where texts may shrink as long as they do so
                // together.
                EXPECT_NEAR(text->Layout().fontSize, text->FontSize(), 0.01F) << where;
                EXPECT_FALSE(LeavesAWordAlone(*text)) << where;
            }
        }
    }
}

// Covers the four combinations of the two flags. The function at the end turns the name of a case
// into the last part of the test's name, as in
// ServiceTexts/ServiceSetUps.ShowOnlyWhatIsTrueOfTheServicesThatAreSet/BackendAlone, so names must
// be unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    ServiceTexts, ServiceSetUps,
    testing::Values(SetUpCase{"AsTheGameShips",
                              false,
                              false,
                              {"Step/LocalHeading", "Step/KeptHere", "Tabs/AccountTab/Page/KeptHere",
                               "Tabs/SupportTab/Page/NoReport"}},
                    SetUpCase{"BackendAlone",
                              true,
                              false,
                              {"Step/Heading", "Step/Intro", "Step/Fields/Newsletter", "Tabs/AccountTab/Page/Intro",
                               "Tabs/AccountTab/Page/Editor/Fields/Newsletter", "Tabs/SupportTab/Page/NoReportHere"}},
                    SetUpCase{"ReportAlone",
                              false,
                              true,
                              {"Step/LocalHeading", "Step/KeptForReport", "Tabs/AccountTab/Page/KeptForReport",
                               "Tabs/SupportTab/Page/Intro", "Tabs/SupportTab/Page/Report"}},
                    SetUpCase{"All",
                              true,
                              true,
                              {"Step/Heading", "Step/Intro", "Step/Fields/Newsletter", "Tabs/AccountTab/Page/Intro",
                               "Tabs/AccountTab/Page/Editor/Fields/Newsletter", "Tabs/SupportTab/Page/Intro",
                               "Tabs/SupportTab/Page/Report"}}),
    [](const testing::TestParamInfo<SetUpCase>& info) { return info.param.name; });

// Without the newsletter there is no gap above the buttons: the text and the address stand lower by half its row, so
// that what shows keeps its middle whichever way the services are set.
TEST_F(ServiceTexts, WithoutTheNewsletterTheTextAndAddressKeepTheirMiddle)
{
    // Sets no service first, so the screens show the shipped state, without the newsletter.
    WhatShows();
    // WhatShows ends on the support tab, so the account tab has to be chosen again before its page
    // counts as active.
    Tap(fmt::format("{}AccountTab/Toggle", Tabs));
    const std::string page = fmt::format("{}AccountTab/Page/", Tabs);
    // Runs the same check on the intro's panel and on the corner's page, which keep their rows
    // under different paths.
    for (const auto& [texts, fields] :
         {std::pair{std::string(Step), std::string(Step) + "Fields/"}, std::pair{page, page + "Editor/Fields/"}}) {
        // From the top of the text that shows to the foot of the lowest row below it.
        const auto middle = [&] {
            // World y grows upwards, so the top is a maximum and the foot a minimum. Say they are
            // 300 and 100, with the middle at 200: a newsletter row of 60 takes the foot to 40 and
            // the middle to 170, unless all of it moves up by 30.
            float top = 0.0F;
            for (const char* text : {"Intro", "KeptHere"}) {
                if (ObjectAt(texts + text).IsActiveInHierarchy()) {
                    top = Get<RectTransform>(texts + text).WorldRect().Max().y;
                }
            }
            // Starts at the top, so the first row that shows already pulls it down; hidden rows
            // have no say.
            float foot = top;
            for (const char* row : {"Address", "Error", "Newsletter"}) {
                if (ObjectAt(fields + row).IsActiveInHierarchy()) {
                    foot = std::min(foot, Get<RectTransform>(fields + row).WorldRect().Min().y);
                }
            }
            return (top + foot) / 2.0F;
        };
        // Measured before anything is switched, as the layout is then compared with itself.
        const float plain = middle();
        // As the services would show it.
        ObjectAt(texts + "KeptHere").SetActive(false);
        // Intro takes over from KeptHere as the text that gives the top, as it would with a
        // backend.
        ObjectAt(texts + "Intro").SetActive(true);
        ObjectAt(fields + "Newsletter").SetActive(true);
        // Gives the layout time to react to the objects that were switched before it is measured
        // again.
        RunFrames(2);
        EXPECT_NEAR(plain, middle(), 0.01F) << texts;
    }
}

/// What an account panel tells of its saves, in order: "saved" or "kept".
struct PanelNotices {
    explicit PanelNotices(AccountModifier& panel)
    {
        panel.onSaved.Add(nullptr, [this] { said.emplace_back("saved"); });
        panel.onKeptLocally.Add(nullptr, [this] { said.emplace_back("kept"); });
    }
    // The handlers above hold the address of this object, so a copy would stay empty while the
    // panel went on writing to the first one.
    PanelNotices(const PanelNotices&) = delete;
    PanelNotices& operator=(const PanelNotices&) = delete;

    std::vector<std::string> said;
};

// A failed request is not tried again: only a later save sends the address, so the panel must not say that it went.
TEST_F(Menus, TheAccountPanelSaysSavedOnlyOfWhatTheBackendTook)
{
    TestServer server;
    // One row for each way a save can end. The backend flag decides whether a request is sent at
    // all, so the status and the reply of the first row go unused.
    const struct {
        const char* why;
        bool backend;
        int status;
        const char* reply;
        const char* told;
    } cases[] = {
        {"nothing leaves the device", false, 200, "", "saved"},
        {"taken", true, 200, R"({"data":{}})", "saved"},
        {"refused", true, 422, R"({"errors":{"email":[{"message":"taken","code":"1"}]}})", "kept"},
        {"no answer", true, 500, "", "kept"},
    };
    for (const auto& c : cases) {
        server.AnswerWith({c.status, c.reply, {}});
        Resolve<AccountManager>().Initialize(c.backend ? server.Url() : "");
        Show("{ name: Editor, template: ui/account/Editor }");
        PanelNotices notices(Get<AccountModifier>("Screen/Editor"));

        Get<InputField>("Screen/Editor/Fields/Address").SetText("ada@example.com");
        Tap("Screen/Editor/Save");
        // Without a backend the save is complete at once and is told at once. With one, nothing
        // may be said until the reply decides between saved and kept.
        EXPECT_EQ(notices.said.size(), c.backend ? 0U : 1U) << c.why << ": before the reply";
        RunUntilWebIsIdle();
        EXPECT_THAT(notices.said, ElementsAre(c.told)) << c.why;
        // Holds in all four cases: whatever becomes of the request, the address is on the device.
        EXPECT_THAT(Resolve<IDataStorage>().GetString(AccountManager::AccountManagementKey),
                    testing::HasSubstr("ada@example.com"))
            << c.why;
        // Taken without a check, because the same line serves the cases that fail and those that
        // do not.
        TakeError("Response send errors");
        // The panel has to go before the notices do, since its handlers write to them. It also
        // leaves the path Screen/Editor free for the panel of the next case.
        GetScenes().Unload(*GetScenes().Find("Test"));
        RunFrames(2);
    }
}

// The reply to the intro's save, or to the first start's, may come while the corner shows an address being typed: a
// "Saved" then would be said of what is not saved.
TEST_F(Menus, TheAccountPanelTellsOnlyOfItsOwnSaves)
{
    TestServer server;
    server.AnswerWith({200, R"({"data":{}})", {}});
    // Held before the save, so the request made outside the panel is still open when the panel
    // appears and its reply comes while the new address stands in the field.
    server.Hold(true);
    auto& accounts = Resolve<AccountManager>();
    accounts.Initialize(server.Url());
    accounts.SaveAccount();
    Show("{ name: Editor, template: ui/account/Editor }");
    PanelNotices notices(Get<AccountModifier>("Screen/Editor"));
    Get<InputField>("Screen/Editor/Fields/Address").SetText("ada@example.com");

    server.Hold(false);
    RunUntilWebIsIdle();
    // The reply has arrived, but it belongs to the earlier save. The panel's own save below must
    // then be told exactly once.
    EXPECT_THAT(notices.said, testing::IsEmpty());
    Tap("Screen/Editor/Save");
    RunUntilWebIsIdle();
    EXPECT_THAT(notices.said, ElementsAre("saved"));
}

TEST_F(Menus, TheAccountPanelSlidesInAndWaitsOnEveryVisit)
{
    Show(
        "{ name: Editor, template: ui/account/Editor, components: { AccountModifier: { trigger: Back, "
        "outScreenPosition: [0, -900] } } }");
    auto& editor = Get<AccountModifier>("Screen/Editor");
    const auto& rect = Get<RectTransform>("Screen/Editor");
    // The second visit shows that leaving the panel puts it back into a state from which it can
    // slide in and wait again.
    for (int visit = 0; visit < 2; ++visit) {
        const Task step = RunStep(editor);
        RunSeconds(1.0F);
        // The panel is in place, yet the step goes on: it ends through Exit and not when the slide
        // does.
        EXPECT_TRUE(step.IsRunning());
        EXPECT_NEAR(rect.OffsetMin().y, 0.0F, 0.01F);

        editor.Exit();
        RunSeconds(0.3F);
        // Catches the panel on its way out: anything from -580 to -380 passes, so it may not jump.
        // After another 0.3 seconds it must have arrived and the step must be over.
        EXPECT_NEAR(rect.OffsetMax().y, -480.0F, 100.0F);
        RunSeconds(0.3F);
        EXPECT_FALSE(step.IsRunning());
        EXPECT_NEAR(rect.OffsetMin().y, -900.0F, 0.01F);
        EXPECT_EQ(handler.TriggerRequested(), "Back");
    }
}

TEST_F(Menus, TheProfileStepResetsAndRenamesTheCurrentProfileOnly)
{
    for (const char* name : {"Ada", "Ben"}) {
        // Each profile stores its own name as its game, so the checks can tell whose record was
        // erased.
        Profiles().CreateProfile(name).Store("save", std::string(name));
    }
    Show("{ name: Step, template: ui/intro/ProfileStep }");
    auto& controller = Get<ProfileCreateFlowStateController>("Screen/Step");
    // Names slot 0, which is Ada's and taken. The form must still show Ben, the profile created
    // last, and what follows must leave Ada alone.
    controller.InitForSpecificProfile(0);
    RunStep(controller);
    auto& form = Get<ProfileMenu>("Screen/Step/FirstProfile");
    EXPECT_EQ(form.ProfileName(), "Ben");

    Hold("Screen/Step/FirstProfile/Panel/Reset");
    // Long enough for the reset to complete; in the profile menu's test below, a hold of 2.5
    // seconds is too short.
    RunSeconds(3.5F);
    EXPECT_TRUE(Profiles()[0].HasKey("save"));
    EXPECT_FALSE(Profiles()[1].HasKey("save"));

    form.SetProfileName("Benji");
    form.OnValidateClicked();
    RunFrames();
    EXPECT_EQ(Profiles()[1].Name(), "Benji");
    // Still two profiles: the new name went to Ben's slot and did not make a third.
    EXPECT_EQ(Profiles().ProfileCount(), 2U);
    EXPECT_EQ(handler.TriggerRequested(), "Return");
}

TEST_F(Menus, TheProfileStepMakesNoProfileBeyondTheNextFreeSlot)
{
    Show("{ name: Step, template: ui/intro/ProfileStep }");
    auto& controller = Get<ProfileCreateFlowStateController>("Screen/Step");
    // With no profiles yet the next free slot is 0, so a profile at 2 would leave two empty slots
    // before it.
    controller.InitForSpecificProfile(2);
    const Task step = RunStep(controller);
    Get<ProfileMenu>("Screen/Step/FirstProfile").SetProfileName("Ada");
    Tap("Screen/Step/FirstProfile/Panel/Done");
    RunSeconds(1.0F);

    EXPECT_TRUE(TakeError("Specific profile index 2 is an invalid value"));
    EXPECT_EQ(Profiles().ProfileCount(), 0U);
    // The step ends in spite of the error, so the intro does not get stuck on it.
    EXPECT_FALSE(step.IsRunning());
}

/// Names that draw nothing on a card: blanks, format characters alone, and fillers that a font shows as a box.
const std::vector<std::string> NamesOfNothing = {" \u00A0 ", "\u2060", "\u200D", "\u00AD", "\u2800", "\u3164 \u2060"};

TEST_F(Menus, TheProfileStepTakesNoNameThatDrawsNothingAndStoresANameWithoutBlanks)
{
    Show("{ name: Step, template: ui/intro/ProfileStep }");
    const Task step = RunStep(Get<ProfileCreateFlowStateController>("Screen/Step"));
    auto& form = Get<ProfileMenu>("Screen/Step/FirstProfile");
    // Tries the names on one open form, so each refusal must leave the step waiting and ready for
    // the next name.
    for (const std::string& name : NamesOfNothing) {
        form.SetProfileName(name);
        Tap("Screen/Step/FirstProfile/Panel/Done");
        RunSeconds(1.0F);
        EXPECT_FALSE(form.ErrorMessage().empty()) << name;
        EXPECT_EQ(Profiles().ProfileCount(), 0U) << name;
    }

    // Begins with an ideographic space and ends with a plain one. Both must go, while the blank
    // between the two words stays.
    form.SetProfileName("\u3000Ada Lee ");
    // The message disappears as soon as an acceptable name is entered, before Done is tapped.
    EXPECT_TRUE(form.ErrorMessage().empty());
    Tap("Screen/Step/FirstProfile/Panel/Done");
    RunSeconds(1.0F);
    ASSERT_EQ(Profiles().ProfileCount(), 1U);
    EXPECT_EQ(Profiles()[0].Name(), "Ada Lee");
    EXPECT_FALSE(step.IsRunning());
}

TEST_F(Menus, TheTwoAssistTogglesAndTheirLabelAgree)
{
    Show("{ name: Form, template: ui/profiles/Form, components: { ProfileMenu: { visible: true } } }");
    auto& form = Get<ProfileMenu>("Screen/Form");
    std::vector<bool> changes;
    form.onAssistModeChange.Add(nullptr, [&](bool value) { changes.push_back(value); });
    // Checks three views of one state. The label names what a tap would do next, so it reads
    // Deactivate while the mode is on.
    const auto expectBoth = [&](bool on, const char* label) {
        EXPECT_EQ(Get<Toggle>("Screen/Form/Panel/Assist/Box").IsOn(), on);
        EXPECT_EQ(Get<Toggle>("Screen/Form/Panel/Assist/Switch").IsOn(), on);
        EXPECT_EQ(form.AssitModeToggleText(), label);
    };

    // Uses one control and then the other, so each must follow the change made through its
    // partner.
    Tap("Screen/Form/Panel/Assist/Switch");
    expectBoth(true, "Deactivate");
    Tap("Screen/Form/Panel/Assist/Box");
    expectBoth(false, "Activate");
    // Sets the mode that is already in force, and then the other one.
    form.SetAssistMode(false);
    form.SetAssistMode(true);
    Speak("fr-FR");
    expectBoth(true, "Désactiver");
    // Two taps and two calls came before, yet a single report is expected: handlers of this event
    // must not count on hearing of every step.
    EXPECT_THAT(changes, ElementsAre(true));
}

TEST_F(Menus, ATimedButtonCompletesOnceAndOnlyForAnUnbrokenHold)
{
    // The dot makes the object its own fill image, so the progress can be read from the same path.
    Show("{ name: Hold, components: { RectTransform: {}, Image: {}, TimedButton: { timer: 2, fillImage: . } } }");
    auto& button = Get<TimedButton>("Screen/Hold");
    std::string outcomes;
    button.onComplete.Add(nullptr, [&] { outcomes += "C"; });
    button.onFailure.Add(nullptr, [&] { outcomes += "F"; });

    Hold("Screen/Hold");
    RunSeconds(1.0F);
    // One of the two seconds has passed, so the fill stands near one half; the tolerance accepts
    // 0.41 to 0.51.
    EXPECT_NEAR(Get<UIImage>("Screen/Hold").FillAmount(), 0.46F, 0.05F);
    Release({});
    RunSeconds(2.0F);
    EXPECT_NEAR(Get<UIImage>("Screen/Hold").FillAmount(), 0.0F, 0.01F);
    EXPECT_EQ(outcomes, "F");

    Hold("Screen/Hold");
    // Holds for more than twice the timer. It must complete once, without starting over, and the
    // release that follows must not count as a failure.
    RunSeconds(5.0F);
    Release({});
    EXPECT_EQ(outcomes, "FC");

    Hold("Screen/Hold");
    RunSeconds(1.5F);
    // Hiding the button in the middle of a hold drops it silently: neither outcome is raised, and
    // showing it again does not resume the count.
    button.SetVisible(false);
    Release({});
    button.SetVisible(true);
    RunSeconds(5.0F);
    EXPECT_EQ(outcomes, "FC");
}

TEST_F(Menus, TheHomeButtonLeavesOnceAndOnlyWhileItIsShown)
{
    // An empty scene is enough as a destination, since only the history of scenes is read.
    WriteContent("scenes/Away.yaml", "objects: []");
    Show(
        "{ name: Home, template: ui/kit/IconButton, components: { SceneLoader: { scene: Away }, "
        "HomeButtonView: { button: ., sceneLoader: . } } }");
    auto& button = Get<Button>("Screen/Home");
    Get<View>("Screen/Home").SetVisible(false);
    EXPECT_FALSE(button.Interactable());
    Get<View>("Screen/Home").AnimateVisible(true);
    // No frame has run since the view began to appear, so the button must accept clicks from the
    // start of the animation and not from its end.
    EXPECT_TRUE(button.Interactable());

    button.onClick.Raise();
    // The second click comes before any frame has run, when the first has had no chance to change
    // the scene. The history must still hold Away once.
    button.onClick.Raise();
    RunSeconds(3.0F);
    EXPECT_THAT(Resolve<SceneSystem>().History(), ElementsAre("Test", "Away"));
}

/// Three children with saved games, and the profile menu open behind its gate.
class ProfileMenus : public Menus {
protected:
    ProfileMenus()
    {
        // The profiles are called Child0, Child1 and Child2, since the count is read before each
        // one is created. The first gets -1 crowns to show what a card makes of a number below
        // zero.
        for (const int crowns : {-1, 7, 3}) {
            Profile& profile = Profiles().CreateProfile(fmt::format("Child{}", Profiles().ProfileCount()));
            profile.Store(CrownSaver::serializationKey, CrownSaver::CrownDataHolder{crowns});
            profile.Store("save", profile.Name());
        }
        Open("Profiles");
        PassGate("ProfileScreen/Gate");
    }

    // Cards stand in the order of the profiles, so one index serves for both. The child after the
    // last card starts a new profile.
    ProfileView& Card(int index) { return *ObjectAt(Cards).Child(index).GetComponent<ProfileView>(); }
    void Click(const SceneObject& object, float thenWait = 1.0F)
    {
        // Goes through a real touch, so an object that is hidden or covered makes value() throw
        // instead of being clicked all the same.
        TapAt(GetEventSystem().FindTapPoint(object).value());
        RunSeconds(thenWait);
    }
    void Edit(int index) { Click(*Card(index).object().Find("Edit"), 0.5F); }
    void ClickInForm(const std::string& name, float thenWait = 1.0F) { Click(ObjectAt(Form + name), thenWait); }

    /// Every stored text of every profile's game, by its key.
    static std::map<std::string, std::string> Records()
    {
        std::map<std::string, std::string> records;
        for (const std::string& key : Resolve<IDataStorage>().GetAllKeys()) {
            // Leaves out whatever else the storage holds, such as the account, so that comparing
            // two snapshots tells of the children's games alone.
            if (key.starts_with("Profile.")) {
                records[key] = Resolve<IDataStorage>().GetString(key);
            }
        }
        return records;
    }

    const std::string Cards = "ProfileScreen/Selection/Panel/Controls/Cards";
    const std::string Form = "ProfileScreen/Form/Panel/";
};

TEST_F(ProfileMenus, NothingButAFullHoldTouchesARecordAndThenOnlyTheEditedProfiles)
{
    auto expected = Records();
    // Three profiles with two records each, the crowns and the save.
    ASSERT_EQ(expected.size(), 6U);
    // The cards read 0, 7 and 3, so the -1 is shown as 0.
    EXPECT_EQ(Card(0).StatText() + Card(1).StatText() + Card(2).StatText(), "073");

    // Makes a fourth profile, selects the first, renames the second and breaks off a hold on its
    // reset. None of this may change, add or remove a record.
    Click(ObjectAt(Cards).Child(3));
    Get<InputField>(Form + "Name").SetText("Dan");
    ClickInForm("Done", 2.0F);
    Click(Card(0).object());
    Edit(1);
    Get<InputField>(Form + "Name").SetText("Ben");
    Hold(Form + "Reset");
    RunSeconds(2.5F);
    Release({});
    RunSeconds(4.0F);
    EXPECT_EQ(Records(), expected);

    Hold(Form + "Reset");
    RunSeconds(3.5F);
    Release({});
    // Takes the records of the edited profile out of the expectation by the prefix of their keys,
    // which leaves 6 - 2 = 4 for the comparison below.
    std::erase_if(expected,
                  [](const auto& record) { return record.first.starts_with(Profiles()[1].InternalKeyPrefix(0)); });
    EXPECT_EQ(Card(1).StatText(), "0");
    ClickInForm("Close");
    EXPECT_EQ(expected.size(), 4U);
    EXPECT_EQ(Records(), expected);
    EXPECT_EQ(Profiles()[1].Name(), "Ben");
    EXPECT_EQ(Profiles().ProfileCount(), 4U);
    // Editing and resetting the second profile has not made it the current one; the first, chosen
    // by its card, still is.
    EXPECT_EQ(Profiles().CurrentProfileIndex(), 0U);
}

TEST_F(ProfileMenus, ANameThatDrawsNothingLeavesNoCardWithoutANameAndNamesAreStoredWithoutBlanks)
{
    Click(ObjectAt(Cards).Child(3));
    for (const std::string& name : NamesOfNothing) {
        Get<InputField>(Form + "Name").SetText(name);
        ClickInForm("Done");
        EXPECT_FALSE(Get<ProfileMenu>("ProfileScreen/Form").ErrorMessage().empty()) << name;
        // Still the three from the fixture: a refused name must not leave a card behind.
        EXPECT_EQ(Profiles().ProfileCount(), 3U) << name;
    }

    Get<InputField>(Form + "Name").SetText(" Dan\u00A0");
    ClickInForm("Done", 2.0F);
    ASSERT_EQ(Profiles().ProfileCount(), 4U);
    EXPECT_EQ(Profiles()[3].Name(), "Dan");
    Edit(0);
    Get<InputField>(Form + "Name").SetText("Ann ");
    // Close stores the edited name just as Done would, trimmed, and the card shows it at once.
    ClickInForm("Close");
    EXPECT_EQ(Profiles()[0].Name(), "Ann");
    EXPECT_EQ(Card(0).ProfileName(), "Ann");

    // Such an edited name is refused too, and closing the form keeps the name it had.
    for (const std::string& name : NamesOfNothing) {
        // Opens the form anew on each round, since closing it ends the edit.
        Edit(1);
        Get<InputField>(Form + "Name").SetText(name);
        ClickInForm("Done");
        EXPECT_FALSE(Get<ProfileMenu>("ProfileScreen/Form").ErrorMessage().empty()) << name;
        ClickInForm("Close");
        EXPECT_EQ(Profiles()[1].Name(), "Child1") << name;
        EXPECT_EQ(Card(1).ProfileName(), "Child1") << name;
    }
}

TEST_F(ProfileMenus, AFingerLeftOnTheResetButtonDoesNotEraseTheNextProfile)
{
    const auto before = Records();
    Edit(0);
    // Finger 1 stays down on the reset button while finger 0 taps Done and opens the next profile
    // in the same form.
    Hold(Form + "Reset", 1);
    ClickInForm("Done");
    Edit(1);
    // Longer than a full hold. The old press must not carry over to the form's new profile, nor
    // complete for the one before.
    RunSeconds(4.0F);
    EXPECT_EQ(Records(), before);
}

TEST_F(ProfileMenus, CardsTakeNoTapsUntilTheNewProfileHasItsOwn)
{
    // Looked up while the card is still in the open; once the form covers it, no tap point would
    // be found.
    const Vec2 firstCard = GetEventSystem().FindTapPoint(Card(0).object()).value();
    Click(ObjectAt(Cards).Child(3));
    Get<InputField>(Form + "Name").SetText("Dan");
    // Waits less than usual, so that the next tap falls into the time when the cards are not yet
    // ready to take it.
    ClickInForm("Done", 0.7F);

    TapAt(firstCard);
    RunSeconds(1.0F);
    // The new profile is the current one, so the early tap on the first card was ignored and not
    // kept for later.
    EXPECT_EQ(Profiles().CurrentProfileIndex(), 3U);
    EXPECT_TRUE(Card(3).Selected());
    EXPECT_FALSE(Card(2).Selected());
    // The same point works now, which shows that the earlier tap failed for its timing and not for
    // its place.
    TapAt(firstCard);
    EXPECT_EQ(Profiles().CurrentProfileIndex(), 0U);
}

}  // namespace
