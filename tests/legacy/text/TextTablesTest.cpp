/*
 * Loads translation tables from text files and checks lookups, language choice and the errors that
 * are logged. PrefMgr holds the preferred language and announces changes, while TextMgr parses the
 * tables and answers with the text of the current language, or with the key itself when there is
 * none. The fixture writes a French and an English table whose keys differ on purpose, so that
 * lookups can miss and comparisons find gaps.
 */
#include "engine/platform/Device.h"
#include "legacy/text/PrefMgr.h"
#include "support/EngineTest.h"

namespace {

using namespace engine;
using enum TextMgr::Language;
using testing::ElementsAre;
using testing::Key;
using testing::Pair;
using SubLanguage = TextMgr::SubLanguage;

class TextTables : public EngineTest {
protected:
    TextTables()
    {
        // The numbers in braces choose arguments by position, so Score puts its second argument
        // first, and Faulty needs a third.
        WriteContent("Text/Trad_fr-FR.txt", "LanguageName=Français\nScore={1} a {0} points\nFaulty={2}");
        WriteContent("Text/Trad_en-US.txt", "Score={1} has {0} points\nOnly=English");
    }
};

TEST_F(TextTables, ReadASpreadsheetCellLikeAPlainFile)
{
    // The outer quotes go and doubled ones become single. Any line ending parts the lines, a line
    // starting with // is skipped, and the first equals sign ends the key, so sum==1 gives "=1". A
    // written \n turns into a line break, and the second sum is refused.
    WriteContent("Text/Cell.txt", "\"a = b\r\n// c=d\rsum==1\\n2\n=\"\"\"\"\n # odd\nsum=again\"\n");
    // A lone quote opens a cell and never closes it; the result is an empty table.
    WriteContent("Text/Quote.txt", "\"");
    EXPECT_THAT(TextMgr::Parse("Text/Cell"), ElementsAre(Pair("a ", " b"), Pair("sum", "=1\n2"), Pair("", "\"\"")));
    EXPECT_EQ(CountLogged("Failed to parse < # odd>"), 1);
    EXPECT_EQ(CountLogged("Key already in dictionnary : sum"), 1);
    EXPECT_TRUE(TextMgr::Parse("Text/Quote").empty());
    EXPECT_TRUE(TextMgr::Parse("Text/Absent").empty());
    EXPECT_TRUE(TakeError("No text found for resource: Text/Absent"));
}

TEST_F(TextTables, AnswerInTheCurrentLanguageOrElseWithTheKey)
{
    EXPECT_EQ(TextMgr::Get("Score", 3, "Ada"), "Ada a 3 points");
    EXPECT_THROW(TextMgr::Get("Faulty", 1), FormatError);
    EXPECT_EQ(TextMgr::Get("Only"), "Only");
    PrefMgr::SetCurrentLanguage(German, SubLanguage::None);
    EXPECT_EQ(TextMgr::Get("Only"), "Only") << "German has no table";
    // The key was missed under French and again under German, yet one line is logged.
    EXPECT_EQ(CountLogged("Localization : Key unknown : Only"), 1);

    PrefMgr::SetCurrentLanguage(French, SubLanguage::None);
    // Adding English texts to the French table fills the gap for Only, but Score is already there
    // and keeps its French text.
    TextMgr::AddToDictionary(French, std::string("Text/Trad_en-US"));
    EXPECT_EQ(TextMgr::Get("Only"), "English");
    EXPECT_EQ(TextMgr::Get("Score", 3, "Ada"), "Ada a 3 points");
    EXPECT_EQ(CountLogged("Key : (Score) already exist in Language (French) Dictionnary"), 1);
    EXPECT_THAT(TextMgr::m_Inst().GetDictionary(French),
                ElementsAre(Key("LanguageName"), Key("Score"), Key("Faulty"), Key("Only")))
        << "in the order in which they were added";
}

TEST_F(TextTables, CanBeForcedAndCompared)
{
    EXPECT_THAT(TextMgr::GetLanguageLoaded(),
                ElementsAre(English, French, Norwegian, Swedish, Spanish, Danish, Finnish));
    TextMgr::m_Inst().m_DebugText = true;
    // The doubled fr-FR is loaded once, and the result does not follow the order of the request.
    TextMgr::m_Inst().ForceLanguages({"fr-FR", "en-US", "fr-FR"});
    EXPECT_THAT(TextMgr::GetLanguageLoaded(), ElementsAre(English, French));
    EXPECT_TRUE(TextMgr::IsLatinLanguage(French));
    EXPECT_FALSE(TextMgr::IsLatinLanguage(Danish));
    EXPECT_TRUE(TakeError("Dictionary Français missing key Only"));
    // The English table has no LanguageName, so the message has to call it unknown.
    EXPECT_TRUE(TakeError("Dictionary Unknown Dico missing key Faulty"));
    EXPECT_TRUE(TakeError("Dictionary Unknown Dico missing key LanguageName"));
}

TEST_F(TextTables, KnowLanguagesByCultureAndByName)
{
    // Cultures must match exactly, including case; Max is the answer for the three that do not.
    const std::pair<const char*, TextMgr::Language> cultures[] = {
        {"fr-FR", French}, {"nb-NO", Norwegian}, {"ja-JP", Japanese}, {"FR-fr", Max}, {"pt-BR", Max}, {"", Max}};
    for (const auto& [culture, language] : cultures) {
        EXPECT_EQ(TextMgr::GetLanguageFromCultureInfo(culture), language) << culture;
    }
    EXPECT_EQ(CountLogged("Unknown Culture : "), 3);
    EXPECT_EQ(TextMgr::GetExtension(Max), "");
    EXPECT_EQ(LanguageUtil::StringToLanguage("ChineseTraditional", English), ChineseTraditional);
    // Max is no language that can be asked for by name, so the fallback is returned.
    EXPECT_EQ(LanguageUtil::StringToLanguage("Max", English), English);
}

TEST_F(TextTables, ThePreferredLanguageFallsBackOnEnglishAndGoesRound)
{
    int changes = 0;
    PrefMgr::GetState().m_OnLanguageChange.Add(nullptr, [&changes] { ++changes; });
    GetDevice().systemLanguage = "Danish";
    PrefMgr::SetCurrentSubLanguage("Belgium");
    // None stands for the language of the device, here Danish.
    PrefMgr::SetCurrentLanguage("None");
    EXPECT_EQ(PrefMgr::GetCurrentLanguage(), Danish);
    EXPECT_EQ(PrefMgr::GetCurrentSubLanguage(), SubLanguage::Belgium);
    EXPECT_EQ(changes, 0);

    PrefMgr::SetCurrentLanguage("German");
    PrefMgr::SetCurrentLanguage("Klingon");
    EXPECT_EQ(PrefMgr::GetCurrentLanguage(), English);
    // The two calls before this raise one change between them and end on English.
    EXPECT_EQ(changes, 1);

    PrefMgr::SetCurrentLanguage(Japanese, SubLanguage::Riksmal);
    // After Japanese the round starts again at English, and the sublanguage is not carried over.
    PrefMgr::NextLanguage();
    EXPECT_EQ(PrefMgr::GetCurrentLanguage(), English);
    EXPECT_EQ(PrefMgr::GetCurrentSubLanguage(), SubLanguage::None);
}

}  // namespace
