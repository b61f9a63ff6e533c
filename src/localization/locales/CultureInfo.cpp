/*
 * Checks culture names against a fixed table and lists what the table holds. A culture is accepted
 * if its name equals a table name or just the language part of one, and construction throws
 * otherwise, so an existing object carries a name that was found. The listing functions copy one
 * column of the same table, which keeps the lists and the check in agreement.
 */
#include "localization/locales/CultureInfo.h"

#include <algorithm>

namespace VEXO::Dorivaridazur {
namespace {

struct Culture {
    std::string_view name;
    std::string_view displayName;
};

// Keep this sorted by name: the order is passed on to callers, and removing repeated languages
// relies on equal ones being neighbours.
constexpr Culture Cultures[] = {
    {"da-DK", "Danish (Denmark)"},          {"de-DE", "German (Germany)"},      {"en-GB", "English (United Kingdom)"},
    {"en-US", "English (United States)"},   {"es-ES", "Spanish (Spain)"},       {"fi-FI", "Finnish (Finland)"},
    {"fr-CA", "French (Canada)"},           {"fr-FR", "French (France)"},       {"it-IT", "Italian (Italy)"},
    {"nb-NO", "Norwegian Bokmål (Norway)"}, {"nl-NL", "Dutch (Netherlands)"},   {"pl-PL", "Polish (Poland)"},
    {"pt-BR", "Portuguese (Brazil)"},       {"pt-PT", "Portuguese (Portugal)"}, {"sv-SE", "Swedish (Sweden)"},
};

std::string_view LanguageOf(const Culture& culture)
{
    // Without a hyphen, find gives npos and substr returns the whole name.
    return culture.name.substr(0, culture.name.find('-'));
}

template <class Projection>
std::vector<std::string> Column(Projection projection)
{
    std::vector<std::string> column;
    for (const Culture& culture : Cultures) {
        column.emplace_back(std::invoke(projection, culture));
    }
    return column;
}

}  // namespace

CultureInfo::CultureInfo(std::string cultureName) : name(std::move(cultureName))
{
    // The match is exact and case-sensitive: "fr-CA" and "fr" pass, while "FR" and "fr-BE" throw.
    if (std::ranges::none_of(
            Cultures, [this](const Culture& culture) { return culture.name == name || LanguageOf(culture) == name; })) {
        throw CultureNotFoundError("Culture name " + name + " is not supported");
    }
}

std::vector<std::string> CultureInfoUtils::AvailableSpecificCultureNames()
{
    return Column(&Culture::name);
}

std::vector<std::string> CultureInfoUtils::AvailableSpecificCultureDisplayNames()
{
    return Column(&Culture::displayName);
}

std::vector<std::string> CultureInfoUtils::AvailableNeutralCultureNames()
{
    std::vector<std::string> languages = Column(LanguageOf);
    // unique drops only adjacent repeats, so en-GB and en-US leave one "en"; the 15 rows give 12
    // languages.
    languages.erase(std::unique(languages.begin(), languages.end()), languages.end());
    return languages;
}

}  // namespace VEXO::Dorivaridazur
