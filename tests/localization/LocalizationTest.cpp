/*
 * The chosen locale decides what localizers write, and these tests switch it and look at texts,
 * voices, menus and saved profiles. Small components defined here stand in for the users of the
 * system: one reacts after a rewrite, one counts changes and one is itself localized data. Later
 * tests go below the scene, to the managers of single value types, the policy for loading locales,
 * and the reflection that tells which types and fields can be localized. Key names and expected
 * words come from the game's own localization content.
 */
#include "core/reflection/ReflectionUtils.h"
#include "engine/audio/AudioSource.h"
#include "engine/graphics/Sprite.h"
#include "engine/ui/Text.h"
#include "localization/bundles/LocalizationTypeManager.h"
#include "localization/choice/LocaleChoiceManager.h"
#include "localization/locales/LocaleManager.h"
#include "localization/localizers/Localizer.h"
#include "localization/modules/DotPropertiesParser.h"
#include "localization/system/DorivaridazurUtils.h"
#include "localization/system/LocalizationManager.h"
#include "shell/profiles/ProfileManager.h"
#include "support/ShellTest.h"

namespace VEXO::Dorivaridazur {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

/// Shows a hidden label as soon as the localizer beside it has written, as a screen that opens another does.
struct Revealer : Component, ILocalizerCallbackReceiver {
    static void Describe(TypeBuilder<Revealer>& type) { type.Base<Component>(); }
    void OnAfterLocalize(const ILocale& locale, Localizer&, LocalizationManager&) override
    {
        // Hidden is activated from inside the localizer's callback, so its own localizer is
        // enabled while a change of language is still being handed out. Only Finnish does this,
        // which leaves Hidden asleep during the load in English.
        object().Find("../Hidden")->SetActive(locale.CultureName() == "fi-FI");
    }
};

/// Counts the changes of language that it hears of.
struct Counter : Component, ILocaleHandler {
    void OnLocaleSet(const ILocale&, const ILocale&) override { ++heard; }
    int heard = 0;
};

/// Holds texts and a picture, under names that are never offered for localization but one.
struct Poster : Component {
    static void Describe(TypeBuilder<Poster>& type)
    {
        // The picture and the tag hold values of kinds that can be localized, so it is their names
        // that keep them off the list that a later test reads; caption alone gets through.
        type.Base<Component>()
            .Field("m_picture", &Poster::m_picture)
            .Field("tag", &Poster::tag)
            .Field("count", &Poster::count)
            .Property("caption", &Poster::caption);
    }
    Asset<Sprite> m_picture;
    std::string tag;
    int count = 0;
    std::string caption;
};

/// A localizer that is also a data object, as one that rewrites a whole database is.
struct Catalogue : Localizer, ILocalizable {
    static void Describe(TypeBuilder<Catalogue>& type)
    {
        // The title is described because a LocalizedField finds its target by name, and the
        // interface is declared because the type catalogue looks for it.
        type.Base<Localizer>().Implements<ILocalizable>().Field("title", &Catalogue::title);
    }
    std::vector<LocalizedField>& LocalizedFields() override { return fields; }

    std::string title;
    // Binds the key Numbers.1 to the title, so the component is both the localizer and the data
    // that is written.
    std::vector<LocalizedField> fields{LocalizedField("title", "Numbers.1")};
};

class LocalizationTest : public ShellTest {
protected:
    // Scenes name these two in their content, so they must be registered before one loads. Counter
    // is added from code and Poster is looked at only as a type.
    LocalizationTest()
    {
        Register<Revealer>("Revealer");
        Register<Catalogue>("Catalogue");
    }

    // The managers are resolved afresh on each call, so the helpers still work after a Restart,
    // when a reference kept by the fixture would point to the old ones.
    static LocaleManager& Locales() { return Resolve<LocaleManager>(); }
    static LocalizationManager& Texts() { return Resolve<LocalizationManager>(); }
    static std::string Language() { return Locales().LocaleUI()->CultureName(); }
};

TEST_F(LocalizationTest, RewritesShownTextsAtOnceAndHiddenOnesWhenShown)
{
    LoadScene(R"(
objects:
  - { name: Shown, components: { Text: {}, Localizer: { keys: { text: Numbers.2 } }, Revealer: {} } }
  - { name: Hidden, active: false, components: { Text: {}, Localizer: { keys: { text: Numbers.3 } } } }
  - name: Voice
    components: { AudioSource: { playOnAwake: true }, Localizer: { keys: { clip: Story.home } }, AudioSourceClipLocalizer: {} }
  - name: Quiet
    components: { AudioSource: {}, Localizer: { keys: { clip: Story.home } }, AudioSourceClipLocalizer: {} }
)");
    EXPECT_EQ(Get<Text>("Shown").GetText(), "two");

    // Shown is rewritten at once, and its Revealer activates Hidden during that pass. Hidden must
    // come out in the new language although it was inactive when the change began.
    Locales().SetLocaleUI("fi-FI");

    EXPECT_EQ(Get<Text>("Shown").GetText(), "kaksi");
    EXPECT_EQ(Get<Text>("Hidden").GetText(), "kolme");
    EXPECT_THAT(Get<AudioSource>("Voice").Clip()->AssetPath(), HasSubstr("fi-FI"));
    // The voice was playing when its clip was replaced, so it has to play on with the new one.
    EXPECT_TRUE(Get<AudioSource>("Voice").IsPlaying());
    EXPECT_FALSE(Get<AudioSource>("Quiet").IsPlaying()) << "a voice that was not playing stays quiet";
}

TEST_F(LocalizationTest, ALocalizerThatHoldsDataLeavesWithIt)
{
    LoadScene("objects: [{ name: Shelf, components: { Catalogue: {} } }]");
    auto& catalogue = Get<Catalogue>("Shelf");
    EXPECT_EQ(catalogue.title, "one");

    catalogue.object().SetActive(false);
    Locales().SetLocaleUI("fr-FR");
    EXPECT_EQ(catalogue.title, "one") << "a disabled localizer is not rewritten";
    // The change to French was missed while the object was inactive, so the title is brought up to
    // date on enabling, from "one" to "un".
    catalogue.object().SetActive(true);
    EXPECT_EQ(catalogue.title, "un");
}

TEST_F(LocalizationTest, FallsBackOnEnglishAndSurvivesTheFreeingOfAssets)
{
    // This French file knows a single key, so a lookup of Numbers.2 has to go on to English.
    WriteContent("localization/fr-FR/Texts.txt", "Numbers.1=un");
    // French is chosen, left and chosen again with unused assets freed each time, so texts that
    // were loaded once must still be held or be loaded anew.
    for (const char* language : {"fr-FR", "en-US", "fr-FR"}) {
        Locales().SetLocaleUI(language);
        GetResources().FreeUnused();
        RunFrames();
    }
    EXPECT_EQ(Texts().Get<std::string>("Numbers.1"), "un");
    EXPECT_EQ(Texts().Get<std::string>("Numbers.2"), "two");
    // The message names the locale that was asked for, and not English, where the search ended.
    EXPECT_THAT([] { Texts().Get<std::string>("Nothing"); },
                ThrowsMessage<ArgumentError>("The key Nothing was not found for locale fr-FR."));
}

TEST_F(LocalizationTest, UntypedLookupsAskTheValueTypesInTheOrderOfTheirPlugins)
{
    const ILocale& english = *Locales().LocaleUI();
    // No type is given, so the managers are asked in turn. Story.home is both a text and a voice,
    // and the text wins because its manager comes first.
    const Value story = Texts().GetObject("Story.home", english);
    ASSERT_NE(story.If<std::string>(), nullptr) << "the story's caption and its voice share a key";
    EXPECT_THAT(*story.If<std::string>(), HasSubstr("castle"));

    // An untyped lookup logs a missing key and gives null, while the typed Get throws.
    EXPECT_TRUE(Texts().GetObject("Nothing", english).IsNull());
    EXPECT_EQ(CountLogged("Key Nothing not found in locale en-US"), 1);

    // A second manager for the same value type is refused with an error, and the first goes on
    // answering.
    Texts().RegisterLocalizationManager(std::make_shared<LocalizationTextManager>());
    EXPECT_TRUE(TakeError("The localization type String was already registered by manager"));
    EXPECT_EQ(Texts().Get<std::string>("Numbers.4"), "four");
}

TEST_F(LocalizationTest, EachValueTypeOffersAFreshBundleOfItsOwnKind)
{
    auto& container = engine::GetScenes().Persistent().GetContainer();
    auto& text = container.Resolve<LocalizationBundle<std::string>>();
    EXPECT_NE(dynamic_cast<LocalizationTextBundle*>(&text), nullptr);
    // Two resolves give two bundles. A shared one would mix the entries of different users. The
    // casts show that the general bundle type is bound to the class made for its value.
    EXPECT_NE(&container.Resolve<LocalizationBundle<std::string>>(), &text);
    EXPECT_NE(dynamic_cast<LocalizationSpriteBundle*>(&container.Resolve<LocalizationBundle<Asset<Sprite>>>()),
              nullptr);
}

TEST_F(LocalizationTest, ATypeManagerKeepsWhatEachLocaleWasGiven)
{
    // This manager stands alone and is not registered, so what it holds comes from this test only.
    LocalizationTextManager manager;
    const auto bundle = GetResources().Create<LocalizationTextBundle>();
    bundle->name = "Menus";
    bundle->AddText("Menus.play", "Jouer");
    const ILocale& french = *Locales().GetLocale("fr-FR");

    // Removing from a locale that was never given a bundle is an error. After the Add below the
    // locale has a repository, so even removing the same bundle twice passes quietly.
    EXPECT_THAT([&] { manager.Remove(*bundle, french); },
                ThrowsMessage<ArgumentError>(
                    "Impossible to remove Localization Bundle Menus: no repository found for fr-FR locale"));
    manager.Add(*bundle, french);
    // The bundle brings a key that the locale already has, which is refused; the first text stays.
    EXPECT_THROW(manager.Add(*bundle, french), ArgumentError) << "a key is given twice";
    EXPECT_EQ(manager.Get("Menus.play", french), "Jouer");
    manager.Remove(*bundle, french);
    manager.Remove(*bundle, french);
    EXPECT_FALSE(manager.ContainsKey("Menus.play", french));
}

TEST_F(LocalizationTest, ThePolicyDecidesWhatStaysLoaded)
{
    const auto loadedAfter = [](LocaleManagementPolicy policy, const char* language) {
        Texts().localeManagementPolicy = policy;
        Locales().SetLocaleUI(language);
        std::vector<std::string> loaded;
        // The names are collected in the order of the available locales, so the lists below do not
        // depend on the order of loading.
        for (const auto& locale : Locales().AvailableLocales()) {
            if (Texts().IsLocaleLoaded(*locale)) {
                loaded.push_back(locale->CultureName());
            }
        }
        return loaded;
    };
    // English is unloaded first, so that what is found later was loaded by the policy under test.
    Texts().UnloadLocalizations(*Locales().LocaleUI());
    // Manual loads the chosen locale and nothing it falls back on. ManualCascade adds the
    // fallback, English, and leaves French from the step before. AutoCascade also unloads what the
    // new choice does not need, so French and Norwegian go.
    EXPECT_THAT(loadedAfter(LocaleManagementPolicy::Manual, "fr-FR"), ElementsAre("fr-FR"));
    EXPECT_THAT(loadedAfter(LocaleManagementPolicy::ManualCascade, "nb-NO"), ElementsAre("en-US", "fr-FR", "nb-NO"));
    EXPECT_THAT(loadedAfter(LocaleManagementPolicy::AutoCascade, "fi-FI"), ElementsAre("en-US", "fi-FI"));

    // Culture names are matched exactly, with their case, so "FR-fr" is unknown.
    EXPECT_THROW(Locales().SetLocaleUI("FR-fr"), ArgumentOutOfRangeError);
    // The locale in use cannot be unregistered, or the interface would be left without a language.
    EXPECT_THAT([] { Locales().UnregisterLocale(*Locales().LocaleUI()); },
                ThrowsMessage<ArgumentError>(HasSubstr("current UI locale")));
}

TEST_F(LocalizationTest, EachChildKeepsALanguage)
{
    // A language is chosen before there is a profile, and the first profile made takes it over.
    Locales().SetLocaleUI("nb-NO");
    EXPECT_EQ(Resolve<ProfileManager>().ProfileCount(), 0U) << "choosing a language must not make a profile";
    Resolve<ProfileManager>().CreateProfile("Åse");
    Resolve<ProfileManager>().CreateProfile("Unknown").SetLanguage("xx-XX");
    Resolve<ProfileManager>().CreateProfile("Zoé");
    // French goes to the profile that is selected at this point. The first profile must still have
    // Norwegian when it is chosen after the restart.
    Locales().SetLocaleUI("fr-FR");

    Restart();
    StartServices();
    EXPECT_EQ(Language(), "fr-FR");
    Resolve<ProfileManager>().ChangeProfile("Åse");
    EXPECT_EQ(Language(), "nb-NO");

    // A saver that comes after the profiles were loaded.
    Resolve<ProfileManager>().SelectedProfile()->SetLanguage("fi-FI");
    // No change of profile follows that the new saver could hear of, so it has to apply the
    // selected profile's language when it starts.
    LoadScene("objects: [{ name: Late, components: { LocaleChoiceSaver: {} } }]");
    EXPECT_EQ(Language(), "fi-FI");

    // A language that the game does not have is replaced, and the list that named it is kept beside it.
    Resolve<ProfileManager>().ChangeProfile("Unknown");
    // The language in use stays, and it is also what the profile is given in place of the unknown
    // one.
    EXPECT_EQ(Language(), "fi-FI");
    EXPECT_EQ(Resolve<ProfileManager>().SelectedProfile()->Language(), "fi-FI");
    EXPECT_TRUE(TakeError("Unknown has the language 'xx-XX', which the game does not have"));
    EXPECT_THAT(Resolve<IDataStorage>().GetString("ProfileManagement.damaged"), testing::HasSubstr(R"("xx-XX")"));
}

TEST_F(LocalizationTest, TheMenuOffersEachLanguageOnce)
{
    LoadScene(R"(
objects:
  - name: Screen
    template: ui/kit/Screen
    components: { LocaleChoiceManager: { myLocaleChoiceMenu: Menu, myLocaleChoiceMenuLauncher: Launcher } }
    children: [{ name: Launcher, template: localization/choice/Button }, { name: Menu, template: localization/choice/Menu }]
)");
    auto& menu = Get<LocaleChoiceMenu>("Screen/Menu");
    // Inactive objects are included because the menu is closed until its launcher is clicked.
    const auto buttons = [&menu] { return menu.GetComponentsInChildren<LocaleChoiceButton>(Search::IncludeInactive); };
    // Content has already given the manager this menu. Setting it again must not add a second set
    // of buttons, so there are still four, one for each language.
    Get<LocaleChoiceManager>("Screen").SetLocaleChoiceMenu(&menu);
    ASSERT_EQ(buttons().size(), 4U);

    Get<LocaleChoiceButton>("Screen/Launcher").OnClick();
    EXPECT_TRUE(menu.object().IsActiveSelf());
    // A choice closes the menu by default and renames the launcher after the language chosen.
    buttons()[1]->OnClick();
    EXPECT_FALSE(menu.object().IsActiveSelf());
    EXPECT_EQ(Get<LocaleChoiceButton>("Screen/Launcher").Label(), "Français");

    // The handle becomes empty when its object is destroyed, which shows that removing a language
    // destroys its button and does not just hide it.
    const Handle<SceneObject> finnish = &buttons()[3]->object();
    menu.RemoveLanguage("fi-FI");
    EXPECT_FALSE(finnish);
}

TEST_F(LocalizationTest, OnlyTheLastLauncherOpensTheMenu)
{
    LoadScene(R"(
objects:
  - name: Screen
    template: ui/kit/Screen
    components: { LocaleChoiceManager: { myLocaleChoiceMenu: Menu, myLocaleChoiceMenuLauncher: First } }
    children:
      - { name: First, template: localization/choice/Button }
      - { name: Second, template: localization/choice/Button }
      - { name: Menu, template: localization/choice/Menu, components: { LocaleChoiceMenu: { closeOnLocaleChoice: false } } }
)");
    auto& menu = Get<LocaleChoiceMenu>("Screen/Menu");
    auto& first = Get<LocaleChoiceButton>("Screen/First");
    auto& second = Get<LocaleChoiceButton>("Screen/Second");
    // Replaces the launcher that content set. From here on the first button neither opens the menu
    // nor follows the language, which is why it still reads "English" at the end.
    Get<LocaleChoiceManager>("Screen").SetLocaleChoiceMenuLauncher(&second);
    EXPECT_EQ(second.Label(), "English");

    first.OnClick();
    EXPECT_FALSE(menu.object().IsActiveSelf());
    second.OnClick();
    ASSERT_TRUE(menu.object().IsActiveSelf());

    auto& counter = ObjectAt("Screen").AddComponent<Counter>();
    // A handler is told the current locale as it registers, which is the first count. Choosing
    // English again is no change and is not passed on; Norwegian is the second.
    Locales().RegisterLocaleHandler(counter);
    menu.OnLanguageChoice("en-US");
    EXPECT_EQ(counter.heard, 1) << "only when it registered: English was already chosen";
    menu.OnLanguageChoice("nb-NO");
    EXPECT_EQ(counter.heard, 2);
    // The menu stays open because content sets closeOnLocaleChoice to false.
    EXPECT_TRUE(menu.object().IsActiveSelf());
    EXPECT_EQ(second.Label(), "Norsk");
    EXPECT_EQ(first.Label(), "English");
}

TEST_F(LocalizationTest, ALocaleIsKnownByItsCultureName)
{
    WriteContent("test/Unknown.yaml", "{ type: ILocale, cultureName: xx-XX, baseLocale: localization/en-US/Locale }");
    const auto unknown = GetResources().Load<ILocale>("test/Unknown");
    // Without a known culture the display name falls back on the culture name. The base locale is
    // still loaded and usable, and only asking for the culture itself throws.
    EXPECT_EQ(unknown->DisplayName(), "xx-XX");
    EXPECT_EQ(unknown->BaseLocale()->DisplayName(), "English");
    EXPECT_THROW(unknown->GetCultureInfo(), CultureNotFoundError);

    const ILocale& norwegian = *Locales().GetLocale("nb-NO");
    EXPECT_EQ(norwegian.ToCultureInfo(), norwegian.GetCultureInfo());
    // The addresses are equal, so the culture is looked up once and the same object is given each
    // time.
    EXPECT_EQ(&norwegian.GetCultureInfo(), &norwegian.GetCultureInfo());

    RemoteLocale remote;
    // A remote locale that holds none is written with the name "none", so encoding it does not
    // need a locale.
    EXPECT_EQ(Encode(remote).Find("name")->AsText(), "none");
    remote.locale = Resolve<LocaleSettings>().Locales()[2];
    EXPECT_EQ(Encode(remote).Find("name")->AsText(), "nb-NO");
}

TEST_F(LocalizationTest, TheCatalogueTellsLocalizableTypes)
{
    using namespace DorivaridazurUtils;
    const Type& localizable = TypeOf<ILocalizable>();
    const struct {
        const char* why;
        const Type& type;
        bool implements;
        bool isLocalizable;
        bool isEnumerable;
    } cases[] = {
        {"a class that says so", TypeOf<Catalogue>(), true, true, false},
        {"the interface itself", localizable, false, false, false},
        {"a component that does not", TypeOf<Poster>(), false, false, false},
        {"a value that a manager localizes", TypeOf<Asset<Sprite>>(), false, true, false},
        {"a value that none does", TypeOf<int>(), false, false, false},
        {"a list of such objects", TypeOf<std::vector<Handle<Catalogue>>>(), false, false, true},
        {"a list over the interface", TypeOf<std::vector<Handle<ILocalizable>>>(), false, false, false},
        {"a list of texts", TypeOf<std::vector<std::string>>(), false, false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Implements(c.type, localizable), c.implements) << c.why;
        EXPECT_EQ(IsLocalizable(c.type), c.isLocalizable) << c.why;
        EXPECT_EQ(IsEnumerableLocalizable(c.type), c.isEnumerable) << c.why;
    }
}

TEST_F(LocalizationTest, TheCatalogueKnowsWhatCanBeLocalized)
{
    using namespace DorivaridazurUtils;
    EXPECT_EQ(LocalizablePluginTypes().size(), 4U);
    // The lookup goes by the short name of the value type. Texts are known as "String", the name
    // in the error about a second manager, so the C++ spelling finds nothing.
    EXPECT_EQ(GetLocalizationBundleType("Sprite")->name, "LocalizationSpriteBundle");
    EXPECT_EQ(GetLocalizationType("std::string"), nullptr);
    EXPECT_THAT(GetLocalizableFields(TypeOf<Text>()), testing::UnorderedElementsAre("text", "font"));
    EXPECT_THAT(GetLocalizableFields(TypeOf<Poster>()), ElementsAre("caption"));
    EXPECT_THAT(GetSupportedExternalBundleFormats(typeid(std::string)), ElementsAre("DotProperties"));
    EXPECT_EQ(GetSupportedExternalBundleType("DotProperties"), typeid(TextAsset));
    // An unknown format is both logged and thrown, and it is logged once.
    EXPECT_THROW(GetSupportedExternalBundleType("Spreadsheet"), KeyNotFoundError);
    EXPECT_EQ(CountLogged("External bundle format 'Spreadsheet' is not supported"), 1);
    // The filter keeps the search to the localization assembly, where one parser implements the
    // interface.
    EXPECT_THAT(ReflectionUtils::GetAllTypesImplementing(
                    TypeRegistry::Global(), TypeOf<ILocalizationBundleParser<>>(),
                    [](const Assembly& assembly) { return assembly.name == "localization"; }),
                ElementsAre(&TypeOf<LocalizationTextBundleDotPropertiesParser>()));
    // Asks whether the first locale would close a circle by falling back on the second. French
    // already falls back on English, so English on French would run round without end. Nothing
    // that French leads to is Finnish, so Finnish on French is allowed.
    EXPECT_TRUE(HasCircularDependencies(*Locales().GetLocale("en-US"), *Locales().GetLocale("fr-FR")));
    EXPECT_FALSE(HasCircularDependencies(*Locales().GetLocale("fi-FI"), *Locales().GetLocale("fr-FR")));
}

}  // namespace
}  // namespace VEXO::Dorivaridazur
