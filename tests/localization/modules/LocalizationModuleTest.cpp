/*
 * Follows translated text from raw file content to the bundles of a loaded locale. The plain tests
 * feed strings to the key-value reader and to the resource path of a bundle entry. The shell tests
 * write small YAML files for modules and locales, load the locale as an asset and hand it to the
 * LocalizationModuleManager, which resolves the entries. Content has to be written before the Load
 * that reads it.
 */
#include "core/text/KeyValueText.h"
#include "localization/bundles/LocalizationBundle.h"
#include "localization/locales/LocaleManager.h"
#include "localization/modules/DotPropertiesParser.h"
#include "localization/modules/LocalizationModuleManager.h"
#include "support/ShellTest.h"

namespace VEXO::Dorivaridazur {
namespace {

using testing::ThrowsMessage;

TEST(KeyValueTextTest, ReadsWhatTranslatorsDeliver)
{
    // A line splits at its first equals sign, so "a = b=c" gives the key "a " and the value "
    // b=c", and an empty key is accepted. Lines without the sign give no entry. A written \n
    // becomes a line break while \t stays two characters, and quotes are taken off just where they
    // enclose the whole line.
    const struct {
        const char* why;
        const char* content;
        std::vector<KeyValueText::Entry> entries;
    } cases[] = {
        {"nothing is trimmed", "a = b=c\n=d", {{"a ", " b=c"}, {"", "d"}}},
        {"a mark and CRLF", "\xEF\xBB\xBFk=1\r\n \r\nl=2\rm=3", {{"k", "1"}, {"l", "2"}, {"m", "3"}}},
        {"comments start the line", "#a=1\n//b=2\n #c=3\nnoise", {{" #c", "3"}}},
        {"the first of a key stays", "a=1\\n\\t\na=2", {{"a", "1\n\\t"}}},
        {"a spreadsheet's cell", "\"a=say \"\"hi\"\"\n\"junk", {{"a", "say \"hi\""}}},
        {"a lone quote", "\"a=1", {{"\"a", "1"}}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(KeyValueText::Parse(c.content), c.entries) << c.why;
    }
}

TEST(BundleEntryTest, CutsTheResourcePathOutOfAnyPath)
{
    // The result is what follows the Resources folder, less any extension. A path without that
    // folder gives an empty string.
    for (const auto& [path, resource] : {std::pair{"Game/Resources/fr/Menus.txt", "fr/Menus"},
                                         {"Resources/fr/Menus", "fr/Menus"},
                                         {"a.txt", ""},
                                         {"", ""}}) {
        EXPECT_EQ(LocalizationBundleEntry{.localizationBundlePath = path}.LocalizationBundleResourcePath(), resource);
    }
}

class LocalizationModuleTest : public ShellTest {};

TEST_F(LocalizationModuleTest, NamesTheEntryThatCannotBeLoaded)
{
    // The order matters: the first error names module Faulty0, and that number is the index of the
    // case. A parser must match both extension and type, so a .txt file is refused for Sprite. The
    // last entry names no mode and is looked up as a resource, by its shortened path.
    const struct {
        const char* entry;
        const char* error;
    } cases[] = {
        {"{ localizationBundleMode: External, localizationTypeName: String }",
         "The path for bundle in module Faulty0 is null or empty"},
        {"{ localizationBundleMode: External, localizationBundlePath: Resources/a.csv, localizationTypeName: String }",
         "No compatible parser for external localization bundle: 'Resources/a.csv'"},
        {"{ localizationBundleMode: External, localizationBundlePath: Resources/a.txt, localizationTypeName: Sprite }",
         "No compatible parser for external localization bundle: 'Resources/a.txt'"},
        {"{ localizationBundlePath: Game/Resources/lost/Fonts.yaml }", "The bundle with path lost/Fonts was not found"},
    };
    auto& modules = Resolve<LocalizationModuleManager>();
    for (const auto& c : cases) {
        // The distance from the start of the array is the index, so each case gets files of its
        // own.
        const std::string module = "test/Faulty" + std::to_string(&c - cases);
        WriteContent(module + ".yaml",
                     std::string("type: LocalizationModule\nlocalizationBundleEntries: [") + c.entry + "]");
        WriteContent(module + "Locale.yaml",
                     "{ type: ILocale, cultureName: fr-FR, localizationModules: [" + module + "] }");
        // Loading the locale asset is expected to succeed even with a faulty module; the error
        // belongs to the manager's call below.
        const auto locale = GetResources().Load<ILocale>(module + "Locale");
        EXPECT_THAT([&] { modules.LoadLocalizationModules(*locale); }, ThrowsMessage<InvalidOperationError>(c.error));
    }

    const ILocale& english = *Resolve<LocaleManager>().GetLocale("en-US");
    // Nothing is unloaded between the two calls, so equal results mean that loading a locale again
    // does not pile up further bundles.
    EXPECT_EQ(modules.LoadLocalizationModules(english), modules.LoadLocalizationModules(english))
        << "unloading a locale must remove just what loading it added";
}

TEST_F(LocalizationModuleTest, UnloadingALocaleReleasesItsOwnBundlesAndNothingElse)
{
    for (const char* bundle : {"Fonts", "Spare"}) {
        WriteContent(std::string("test/") + bundle + ".yaml", "{ type: LocalizationFontBundle }");
    }
    WriteContent("test/Module.yaml", R"(
type: LocalizationModule
localizationBundleEntries: [{ localizationBundlePath: Game/Resources/test/Fonts.yaml }])");
    WriteContent("test/Locale.yaml", "{ type: ILocale, cultureName: fr-FR, localizationModules: [test/Module] }");
    const auto locale = GetResources().Load<ILocale>("test/Locale");
    // Hands back the number alone, so the test itself keeps no handle to the bundle. A bundle that
    // was released and loaded again is told by its new id.
    const auto idOf = [](const char* path) { return GetResources().Load<ILocalizationBundle>(path).Id(); };
    const std::int64_t spare = idOf("test/Spare");
    auto& modules = Resolve<LocalizationModuleManager>();
    // The module has one entry, so its bundle is the first; at() would throw if nothing had been
    // loaded.
    const std::int64_t loaded = modules.LoadLocalizationModules(*locale).at(0).Id();

    modules.UnloadLocalizationModules(*locale);
    // Frames pass before idOf asks for Fonts again, since that Load makes the bundle anew if the
    // old one is gone.
    RunFrames();
    EXPECT_NE(idOf("test/Fonts"), loaded);
    EXPECT_EQ(idOf("test/Spare"), spare) << "an unused asset of no module of the locale stays loaded";
}

TEST_F(LocalizationModuleTest, TheTextParserHandsOverItsBundleTyped)
{
    WriteContent("test/Greetings.txt", "hello=Bonjour\nbye=Au revoir\n");
    const LocalizationTextBundleDotPropertiesParser parser;
    // The path is given without its extension. ParseGeneric returns the bundle with its value
    // type, while Parse below returns one whose entries are read through Untyped.
    const Asset<LocalizationBundle<std::string>> typed = parser.ParseGeneric("test/Greetings");
    ASSERT_TRUE(typed);
    EXPECT_THAT(typed->Localizations(), testing::ElementsAre(testing::Field(&LocalizationText::resource, "Bonjour"),
                                                             testing::Field(&LocalizationText::resource, "Au revoir")));
    EXPECT_EQ(parser.Parse("test/Greetings")->Untyped().size(), 2U);
    EXPECT_EQ(parser.LocalizationType(), typeid(std::string));
}

}  // namespace
}  // namespace VEXO::Dorivaridazur
