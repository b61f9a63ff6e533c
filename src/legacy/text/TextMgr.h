// The older framework's localization: one table of texts for each language, read from "Text/Trad_" and a culture code.
#pragma once

#include <fmt/core.h>

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "legacy/text/TranslationParser.h"

class TextMgr {
public:
    enum class Language {
        English,
        French,
        Norwegian,
        Swedish,
        Spanish,
        Korean,
        Italian,
        Danish,
        German,
        Russian,
        ChineseTraditional,
        Finnish,
        Dutch,
        Estonian,
        Czech,
        Lithuanian,
        Hungarian,
        Japanese,
        /// No language: their count, and the answer of a lookup that fails.
        Max
    };
    enum class SubLanguage { None, Switzerland, Belgium, Riksmal };

    using Table = TranslationParser::Table;

    /// The one of this run, made when it is first needed. The static operations work on it.
    static TextMgr& m_Inst();

    TextMgr();

    /// A missing or empty resource is logged as an error, and gives an empty table.
    static Table Parse(const std::string& resourcePath);
    static std::string CleanXlsmFileContent(std::string_view content);

    /// Empty for `Max`.
    static std::string GetExtension(Language language);
    static Language GetLanguageFromExtension(std::string_view cultureCode);
    /// Also takes every culture of Norway, and logs one that it does not know.
    static Language GetLanguageFromCultureInfo(const std::string& cultureName);
    static std::vector<Language> GetLanguageLoaded();
    static bool IsLatinLanguage(Language language);

    /// The text in the current language. An unknown key answers itself, and is logged the first time.
    static std::string GetParametrisedWord(const std::string& key);
    /// The same with "{0}", "{1}"… filled in. Throws `FormatError` when the text does not fit the arguments.
    template <class... Args>
    static std::string Get(const std::string& key, const Args&... arguments)
    {
        return Format(key, fmt::make_format_args(arguments...));
    }

    /// Keys that the language already has keep their texts.
    static void AddToDictionary(Language language, const std::string& resourcePath);
    static void AddToDictionary(Language language, const Table& table);

    /// Replaces the table that the language may already have.
    void LoadDictionary(Language language, const std::string& cultureCode, bool isLatin);
    void ForceLanguages(const std::vector<std::string>& cultureCodes);
    void Reset();
    bool IsPresent(Language language) const;
    /// Empty for a language that has none.
    const Table& GetDictionary(Language language) { return m_Dictionaries[language]; }

    /// With `m_DebugText`, these log the keys that one table has and another lacks.
    void CheckDictionaries() const;
    void CompareDictionaries(const Table& reference, const Table& other) const;

    bool m_DebugText = false;

private:
    static std::string Format(const std::string& key, fmt::format_args arguments);

    std::map<Language, Table> m_Dictionaries;
    /// In order of loading.
    std::vector<Language> m_LLoaded;
    std::map<Language, bool> m_DictIsLatin;
    std::set<std::string> m_LUnknownKey;
};

constexpr std::string_view EnumNames(TextMgr::Language)
{
    return "English French Norwegian Swedish Spanish Korean Italian Danish German Russian ChineseTraditional Finnish "
           "Dutch Estonian Czech Lithuanian Hungarian Japanese Max";
}

constexpr std::string_view EnumNames(TextMgr::SubLanguage)
{
    return "None Switzerland Belgium Riksmal";
}

namespace LanguageUtil {

/// The language of exactly that name, which is never `Max`, or else the fallback.
TextMgr::Language StringToLanguage(std::string_view name, TextMgr::Language fallback);

}  // namespace LanguageUtil
