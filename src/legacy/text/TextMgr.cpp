/*
 * Holds the text tables by language and answers lookups in the language that PrefMgr has current.
 * The constructor loads seven tables, English first. LoadDictionary parses one and notes its
 * language in m_LLoaded, whose first entry is the reference for CheckDictionaries. The static
 * lookups go through m_Inst(), so the first of them loads the tables.
 */
#include "legacy/text/TextMgr.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "engine/base/Errors.h"
#include "engine/base/Log.h"
#include "engine/content/Resources.h"
#include "engine/runtime/Runtime.h"
#include "legacy/text/PrefMgr.h"

using namespace engine;

namespace {

using Language = TextMgr::Language;

// In the order of Language, since the enum's value is the index: "sv-SE" is at 3, and Swedish is
// 3. A new language needs its code at the same place; a code left out at the end would be empty.
constexpr std::array<std::string_view, static_cast<std::size_t>(Language::Max)> CultureCodes{
    "en-US", "fr-FR", "no-NO", "sv-SE", "es-ES", "ko-KR", "it-IT", "da-DK", "de-DE",
    "ru-RU", "zh-TW", "fi-FI", "nl-NL", "et-EE", "cs-CZ", "lt-LT", "hu-HU", "ja-JP"};

}  // namespace

TextMgr& TextMgr::m_Inst()
{
    return GetService<TextMgr>();
}

TextMgr::TextMgr()
{
    using enum Language;
    for (const Language language : {English, French, Norwegian, Swedish, Spanish, Danish, Finnish}) {
        LoadDictionary(language, GetExtension(language), true);
    }
    CheckDictionaries();
}

TextMgr::Table TextMgr::Parse(const std::string& resourcePath)
{
    const Asset<TextAsset> asset = GetResources().Load<TextAsset>(resourcePath);
    if (!asset || asset->text.empty()) {
        Log::Error("No text found for resource: " + resourcePath);
        return {};
    }
    return TranslationParser::parse(CleanXlsmFileContent(asset->text));
}

std::string TextMgr::CleanXlsmFileContent(std::string_view content)
{
    return VEXO::KeyValueText::CleanXlsmFileContent(content);
}

std::string TextMgr::GetExtension(Language language)
{
    const auto index = static_cast<std::size_t>(language);
    return index < CultureCodes.size() ? std::string(CultureCodes[index]) : std::string();
}

Language TextMgr::GetLanguageFromExtension(std::string_view cultureCode)
{
    // A code that is not found gives the end of the array, 18 places on, which is Max.
    return static_cast<Language>(std::ranges::find(CultureCodes, cultureCode) - CultureCodes.begin());
}

Language TextMgr::GetLanguageFromCultureInfo(const std::string& cultureName)
{
    // Norway has several cultures, such as nb-NO and nn-NO, while the array holds only "no-NO".
    const Language language = cultureName.ends_with("NO") ? Language::Norwegian : GetLanguageFromExtension(cultureName);
    if (language == Language::Max) {
        Log::Info("Unknown Culture : " + cultureName);
    }
    return language;
}

std::vector<Language> TextMgr::GetLanguageLoaded()
{
    // A copy is sorted, because m_LLoaded must keep its loading order for CheckDictionaries.
    std::vector<Language> languages = m_Inst().m_LLoaded;
    std::ranges::sort(languages);
    return languages;
}

bool TextMgr::IsLatinLanguage(Language language)
{
    return m_Inst().m_DictIsLatin[language];
}

std::string TextMgr::GetParametrisedWord(const std::string& key)
{
    TextMgr& manager = m_Inst();
    const Table& table = manager.GetDictionary(PrefMgr::GetCurrentLanguage());
    if (const std::string* text = table.Find(key)) {
        return *text;
    }
    // The set is shared by all languages and is not emptied by Reset, so a key is logged once,
    // whichever language lacks it first.
    if (manager.m_LUnknownKey.insert(key).second) {
        Log::Info("Localization : Key unknown : " + key);
    }
    return key;
}

std::string TextMgr::Format(const std::string& key, fmt::format_args arguments)
{
    try {
        // An unknown key serves as its own pattern, so one without braces comes back unchanged and
        // its arguments go unused.
        return fmt::vformat(GetParametrisedWord(key), arguments);
    } catch (const fmt::format_error& error) {
        throw FormatError("The text of " + key + " does not fit its arguments: " + error.what());
    }
}

void TextMgr::AddToDictionary(Language language, const std::string& resourcePath)
{
    AddToDictionary(language, Parse(resourcePath));
}

void TextMgr::AddToDictionary(Language language, const Table& table)
{
    // Makes an empty table if the language has none, but does not enter it in m_LLoaded, so
    // IsPresent and the checks do not see it.
    Table& known = m_Inst().m_Dictionaries[language];
    for (const auto& [key, text] : table) {
        if (!known.Add(key, text)) {
            Log::Info("Key : (" + key + ") already exist in Language (" + NameOf(language) + ") Dictionnary");
        }
    }
}

// Works on the members rather than through m_Inst(), since the constructor calls this while the
// instance is still being made.
void TextMgr::LoadDictionary(Language language, const std::string& cultureCode, bool isLatin)
{
    m_Dictionaries[language] = Parse("Text/Trad_" + cultureCode);
    m_DictIsLatin[language] = isLatin;
    if (!IsPresent(language)) {
        m_LLoaded.push_back(language);
    }
}

void TextMgr::ForceLanguages(const std::vector<std::string>& cultureCodes)
{
    Reset();
    for (const std::string& code : cultureCodes) {
        LoadDictionary(GetLanguageFromExtension(code), code, true);
    }
    CheckDictionaries();
}

void TextMgr::Reset()
{
    m_Dictionaries.clear();
    m_DictIsLatin.clear();
    m_LLoaded.clear();
}

bool TextMgr::IsPresent(Language language) const
{
    return std::ranges::find(m_LLoaded, language) != m_LLoaded.end();
}

void TextMgr::CheckDictionaries() const
{
    // Tables are compared with the first one only, both ways. With A, B and C loaded, a key that
    // only C has is logged as missing from A, but not from B.
    for (std::size_t index = 1; index < m_LLoaded.size(); ++index) {
        const Table& first = m_Dictionaries.at(m_LLoaded.front());
        const Table& other = m_Dictionaries.at(m_LLoaded[index]);
        CompareDictionaries(first, other);
        CompareDictionaries(other, first);
    }
}

void TextMgr::CompareDictionaries(const Table& reference, const Table& other) const
{
    if (!m_DebugText) {
        return;
    }
    // The name is itself a text of the table, as a table does not know its language.
    const std::string* named = other.Find("LanguageName");
    const std::string name = named != nullptr ? *named : "Unknown Dico";
    for (const auto& [key, text] : reference) {
        if (!other.Contains(key)) {
            Log::Error("Dictionary " + name + " missing key " + key);
        }
    }
}

Language LanguageUtil::StringToLanguage(std::string_view name, Language fallback)
{
    for (std::size_t index = 0; index < CultureCodes.size(); ++index) {
        if (const auto language = static_cast<Language>(index); NameOf(language) == name) {
            return language;
        }
    }
    return fallback;
}
