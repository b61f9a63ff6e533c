// Checks every file that ships, so that a fault shows here and not on a screen that no play happens to open.
#include <fstream>
#include <sstream>
#include <utility>
#include <vector>

#include "engine/content/TreeBuilder.h"
#include "engine/graphics/TextLayout.h"
#include "localization/locales/LocaleManager.h"
#include "localization/localizers/LocalizerManager.h"
#include "localization/system/LocalizationManager.h"
#include "support/ShellTest.h"

namespace VEXO::Dorivaridazur {
namespace {

// A file that cannot be opened gives an empty string and no error.
std::string ReadAll(const std::filesystem::path& file)
{
    std::ifstream in(file);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class ShippedContentTest : public ShellTest {
protected:
    /// The page of a locale that the parents' corner opens.
    static std::string Page(const ILocale& locale, const std::string& name)
    {
        // Keeps the path up to its last slash, so `a/b/c` leads to `a/b/pages/`. Without a slash,
        // rfind gives npos, adding 1 wraps to 0, and the prefix is empty.
        const std::string& asset = locale.AssetPath();
        const auto file = GetResources().FindFile(asset.substr(0, asset.rfind('/') + 1) + "pages/" + name + ".html");
        EXPECT_TRUE(file) << locale.CultureName() << " " << name;
        // A missing page has been reported above, and the empty text lets the caller finish its
        // other checks.
        return file ? ReadAll(*file) : "";
    }

    /// Loads a resource without waking it, and notes what in it is localized.
    void Inspect(const std::string& path)
    {
        // A document with objects is built into a scene that is kept but not started. Anything
        // else is loaded as an asset, which may be an object tree, something localizable, or a
        // thing that only has to load.
        const Value* document = GetResources().FindDocument(path);
        if (document != nullptr && document->Find("objects") != nullptr) {
            // The vector owns scenes through pointers, so they stay in place as it grows, and the
            // raw pointers in `localizers` remain valid as long as the fixture lives.
            Scene& scene = *sleepingScenes.emplace_back(std::make_unique<Scene>(path, nullptr));
            TreeBuilder builder;
            builder.AddScene(*document, scene.Top());
            builder.ReadFields();
            NoteLocalizers(scene.Top());
            return;
        }
        const Asset<Object> loaded = GetResources().Load<Object>(path);
        EXPECT_TRUE(loaded) << path;
        if (const auto* root = loaded.As<SceneObject>()) {
            NoteLocalizers(*root);
        } else if (auto* localizable = loaded.As<ILocalizable>()) {
            LocalizerManager::Intialize(*localizable);
            localizables.emplace_back(localizable);
        }
    }

    void NoteLocalizers(const SceneObject& root)
    {
        for (Localizer* localizer : root.GetComponentsInChildren<Localizer>(Search::IncludeInactive)) {
            // The objects are not woken, so each localizer is initialized by hand before its
            // fields are read.
            localizer->Initialize();
            localizers.push_back(localizer);
        }
    }

    std::vector<std::unique_ptr<Scene>> sleepingScenes;
    std::vector<Localizer*> localizers;
    std::vector<Asset<ILocalizable>> localizables;
};

TEST_F(ShippedContentTest, EveryFileLoadsAndEveryKeyResolvesInEveryLanguage)
{
    for (const std::string& path : GetResources().List("")) {
        Log::Guard([&] { Inspect(path); });
    }
    // With no localizers found, the loops below would check nothing and the test would pass.
    ASSERT_FALSE(localizers.empty());

    auto& texts = Resolve<LocalizationManager>();
    for (const auto& locale : Resolve<LocaleManager>().AvailableLocales()) {
        // Localize is given no locale, so the current one has to be set before it runs.
        Resolve<LocaleManager>().SetLocaleUI(*locale);
        for (const Localizer* localizer : localizers) {
            for (const auto& field : localizer->LocalizedFields()) {
                EXPECT_TRUE(Log::Guard([&] { LocalizerManager::Write(field, *locale, texts); }))
                    << localizer->object().Path();
            }
        }
        for (const auto& localizable : localizables) {
            Log::Guard([&] { Resolve<LocalizerManager>().Localize(*localizable); });
        }
    }
}

TEST_F(ShippedContentTest, EveryTextIsTranslatedAndTheFontsCanShowIt)
{
    auto& texts = Resolve<LocalizationManager>();
    // Read before the loop changes the locale, since the keys come from whichever one is current
    // at the start. The other languages are measured against them.
    const auto englishKeys = texts.GetKeys(*Resolve<LocaleManager>().LocaleUI(), typeid(std::string));

    for (const auto& locale : Resolve<LocaleManager>().AvailableLocales()) {
        SCOPED_TRACE(locale->CultureName());
        Resolve<LocaleManager>().SetLocaleUI(*locale);
        // Fails on a missing key as well as on one that only this language has; the order does not
        // matter.
        EXPECT_THAT(texts.GetKeys(*locale, typeid(std::string)), testing::UnorderedElementsAreArray(englishKeys));

        // Joins the language's own name and all its texts, so that one layout per font goes
        // through every character.
        std::string all = locale->DisplayName();
        for (const std::string& key : englishKeys) {
            all += texts.Get<std::string>(key);
        }
        for (const Asset<Font>& font : {Font::Regular(), Font::Bold()}) {
            for (const PlacedCharacter& placed : LayOutText(all, {.font = font}, {}).characters) {
                // A line break is placed like a character but needs no glyph. On failure, the
                // offset leads back to the text around the character.
                EXPECT_TRUE(placed.character == '\n' || font->HasGlyph(placed.character))
                    << all.substr(placed.offset, 20);
            }
        }
    }
    // These faults show only in the log, so it is read at the end, when every locale has been in
    // use.
    EXPECT_EQ(CountLogged("Key already in dictionnary") + CountLogged("Failed to parse"), 0);
}

TEST_F(ShippedContentTest, TheEmptyNameErrorAsksForWhatTheNameFieldAsks)
{
    auto& texts = Resolve<LocalizationManager>();
    for (const auto& locale : Resolve<LocaleManager>().AvailableLocales()) {
        Resolve<LocaleManager>().SetLocaleUI(*locale);
        std::string field = texts.Get<std::string>("Profiles.name");
        // The field's text stands in mid-sentence in the error, so "Your name" is looked for as
        // "your name". The cast matters because tolower is undefined for negative values, which a
        // plain char may hold.
        field[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(field[0])));
        EXPECT_THAT(texts.Get<std::string>("Profiles.emptyName"), testing::HasSubstr(field)) << locale->CultureName();
    }
}

// A browser breaks a line at any plain space, and would start one with the sign.
TEST_F(ShippedContentTest, FrenchKeepsANoBreakSpaceBeforeEachTallSign)
{
    const auto pages = GetResources().FindFile("localization/fr-FR/pages/parents.html");
    ASSERT_TRUE(pages);
    // What a reader sees of each file: the pages without their tags, and the values of the text bundle.
    std::vector<std::pair<std::string, std::string>> shown;
    for (const auto& file : std::filesystem::directory_iterator(pages->parent_path())) {
        const std::string html = ReadAll(file.path());
        std::string words;
        for (std::size_t at = 0; at < html.size(); ++at) {
            if (html[at] == '<') {
                // Jumps to the end of the tag, and the loop's own step moves past it: in `<b>Hi`
                // the index goes from 0 to 2, then to the H at 3. Entities are not decoded, so one
                // such as `&amp;` would fail on its semicolon.
                at = html.find('>', at);
            } else {
                words += html[at];
            }
        }
        shown.emplace_back(file.path().filename().string(), words);
    }
    std::istringstream texts(ReadAll(pages->parent_path().parent_path() / "Texts.txt"));
    for (std::string line; std::getline(texts, line);) {
        // Skips comments and lines without an equals sign. Only the first one splits the line, so
        // `key=a=b` has the value `a=b`.
        if (const auto equals = line.find('='); !line.starts_with('#') && equals != std::string::npos) {
            shown.emplace_back(line.substr(0, equals), line.substr(equals + 1));
        }
    }
    for (const auto& [where, words] : shown) {
        for (std::size_t at = words.find_first_of("!?:;"); at != std::string::npos;
             at = words.find_first_of("!?:;", at + 1)) {
            // Only U+00A0 right before the sign will do. A sign that opens a text fails, and so
            // does the second of two in a row, as in `?!`. The message begins up to 30 bytes
            // earlier: for a sign at 50 it shows bytes 20 to 50.
            EXPECT_TRUE(words.substr(0, at).ends_with("\u00A0"))
                << where << ": " << words.substr(at < 30 ? 0 : at - 30, 31);
        }
    }
}

// The pages tell a parent which services a copy has by the controls that the corner shows for each.
TEST_F(ShippedContentTest, ThePagesNameTheControlsAsTheCornerShowsThem)
{
    auto& texts = Resolve<LocalizationManager>();
    for (const auto& locale : Resolve<LocaleManager>().AvailableLocales()) {
        Resolve<LocaleManager>().SetLocaleUI(*locale);
        const std::string privacy = Page(*locale, "privacy");
        // The labels are taken from the text bundle of the same language, so rewording a control
        // means rewording the page in that language too.
        for (const char* key : {"Account.newsletter", "Parents.support", "Parents.report"}) {
            EXPECT_THAT(privacy, testing::HasSubstr(texts.Get<std::string>(key)))
                << locale->CultureName() << " " << key;
        }
        EXPECT_THAT(Page(*locale, "parents"), testing::HasSubstr(texts.Get<std::string>("Parents.report")))
            << locale->CultureName();
    }
}

}  // namespace
}  // namespace VEXO::Dorivaridazur
