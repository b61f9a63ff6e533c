/*
 * Spells integers in English, French, Norwegian and Finnish. `ToWords` picks the language by an
 * exact culture name, and each language combines tables of words with its own joining rules, often
 * by calling itself on a smaller part. English takes every int, while the other languages have a
 * limited range and return a fixed text outside it. Only French and Norwegian use the gender, and
 * only for a final one.
 */
#include "core/numbers/IntExtention.h"

#include <array>
#include <cstdint>

namespace VEXO::IntExtention {
namespace {

constexpr const char* UnknownNumber = "UnknowDigit";

// clang-format off
constexpr std::array EnglishUnits{
    "zero", "one", "two", "three", "four", "five", "six", "seven", "eight", "nine",
    "ten", "eleven", "twelve", "thirteen", "fourteen", "fifteen", "sixteen", "seventeen", "eighteen", "nineteen"};
// The tens are indexed by the tens digit. The first two entries are never read, as numbers below
// 20 come from the units.
constexpr std::array EnglishTens{"", "", "twenty", "thirty", "forty", "fifty", "sixty", "seventy", "eighty", "ninety"};

constexpr std::array FrenchUnits{
    "zéro", "un", "deux", "trois", "quatre", "cinq", "six", "sept", "huit", "neuf",
    "dix", "onze", "douze", "treize", "quatorze", "quinze", "seize", "dix-sept", "dix-huit", "dix-neuf"};
// This ends at sixty because the seventies build on sixty, and larger numbers on "quatre-vingt".
constexpr std::array FrenchTens{"", "", "vingt", "trente", "quarante", "cinquante", "soixante"};

constexpr std::array NorwegianUnits{
    "null", "en", "to", "tre", "fire", "fem", "seks", "syv", "åtte", "ni",
    "ti", "elleve", "tolv", "tretten", "fjorten", "femten", "seksten", "sytten", "atten", "nitten"};
constexpr std::array NorwegianTens{
    "", "", "tjue", "tretti", "førti", "femti", "seksti", "sytti", "åtti", "nitti", "hundre"};

constexpr std::array FinnishUnits{
    "nolla", "yksi", "kaksi", "kolme", "neljä", "viisi", "kuusi", "seitsemän", "kahdeksan", "yhdeksän", "kymmenen"};
// clang-format on

std::string English(std::int64_t number)
{
    // The 64-bit parameter lets even the smallest int be negated.
    if (number <= 0) {
        return number == 0 ? EnglishUnits[0] : "minus " + English(-number);
    }
    std::string words;
    // The sizes must go down, since each step leaves only the remainder for the next. The count
    // before a size is spelled by the same function, so 12000 starts with "twelve".
    for (const auto& [size, name] : {std::pair(1'000'000, " million "), {1000, " thousand "}, {100, " hundred "}}) {
        if (number >= size) {
            words += English(number / size) + name;
            number %= size;
        }
    }
    if (number == 0) {
        return words;
    }
    // 234 has "two hundred " by now, and becomes "two hundred and thirty-four".
    if (!words.empty()) {
        words += "and ";
    }
    if (number < 20) {
        return words + EnglishUnits[number];
    }
    words += EnglishTens[number / 10];
    return number % 10 == 0 ? words : words + "-" + EnglishUnits[number % 10];
}

/// From 0 to 99.
std::string French(int number, Gender gender)
{
    if (number < 20) {
        return number == 1 && gender != Gender::Maculin ? "une" : FrenchUnits[number];
    }
    if (number >= 80) {
        // Only 80 itself takes the final s. The rest runs up to 19, so 91 is "quatre-vingt-"
        // followed by "onze".
        return number == 80 ? "quatre-vingts" : "quatre-vingt-" + French(number - 80, gender);
    }
    // The seventies count on from sixty.
    const int tens = number >= 70 ? 6 : number / 10;
    // For 71 the tens are 6 and the rest is 11, whose last digit 1 selects "-et-":
    // "soixante-et-onze". In the same way 21 gives "vingt-et-un", but 22 "vingt-deux".
    const int rest = number - tens * 10;
    const std::string word = FrenchTens[tens];
    return rest == 0 ? word : word + (rest % 10 == 1 ? "-et-" : "-") + French(rest, gender);
}

}  // namespace

std::string ToWords(int number, std::string_view culture, Gender gender)
{
    if (culture == "fr-FR") {
        return GetFrenchNumberName(number, gender);
    }
    if (culture == "nb-NO") {
        return GetNorwegianNumberName(number, gender);
    }
    if (culture == "fi-FI") {
        return GetFinnishNumberName(number);
    }
    // An unsupported culture still returns a text with the number in digits, rather than failing.
    return culture == "en-US" ? GetEnglishNumberName(number) : "Unknow CultureInfo (" + std::to_string(number) + ")";
}

std::string GetEnglishNumberName(int number)
{
    return English(number);
}

std::string GetFrenchNumberName(int number, Gender gender)
{
    if (number < 0 || number > 999) {
        return UnknownNumber;
    }
    // The hundreds bring their own trailing space when something follows them, so the two parts
    // are simply joined.
    return (number >= 100 ? GetFrench100(number) : "") + GetFrenchUnder100(number, gender);
}

std::string GetNorwegianNumberName(int number, Gender gender)
{
    if (number < 0 || number > 100) {
        return UnknownNumber;
    }
    if (number < 20) {
        return number == 1 && gender != Gender::En ? "ett" : NorwegianUnits[number];
    }
    // Tens and units are written as one word, as in "tjueto" for 22. The table has an entry for
    // ten tens, so 100 needs no case of its own.
    return NorwegianTens[number / 10] + (number % 10 == 0 ? "" : GetNorwegianNumberName(number % 10, gender));
}

std::string GetFinnishNumberName(int number)
{
    if (number < 0 || number >= 100) {
        return number == 100 ? "sata" : UnknownNumber;
    }
    if (number <= 10) {
        return FinnishUnits[number];
    }
    const std::string units = number % 10 == 0 ? "" : FinnishUnits[number % 10];
    // From 11 to 19 the unit comes first, as in "viisitoista" for 15. From 20 on the tens are
    // counted: 42 is "neljä", "kymmentä" and "kaksi" in one word.
    return number < 20 ? units + "toista" : FinnishUnits[number / 10] + ("kymmentä" + units);
}

std::string GetFrench100(int number)
{
    const int hundreds = number % 1000 / 100;
    // A single hundred has no count before it. The plural s appears only when nothing follows: 200
    // is "deux cents", but 205 starts with "deux cent ".
    const std::string words = hundreds > 1 ? French(hundreds, Gender::Maculin) + " cent" : "cent";
    if (number % 100 != 0) {
        return words + " ";
    }
    return hundreds > 1 ? words + "s" : words;
}

std::string GetFrenchUnder100(int number, Gender gender)
{
    const int rest = number % 100;
    if (rest < 0) {
        return UnknownNumber;
    }
    // After a full hundred there is nothing to add, while 0 on its own must still read "zéro".
    return rest == 0 && number >= 100 ? "" : French(rest, gender);
}

}  // namespace VEXO::IntExtention
