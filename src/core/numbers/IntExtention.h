// Whole numbers written as words. A number that a language does not cover gives "UnknowDigit".
#pragma once

#include <string>
#include <string_view>

namespace VEXO {

/// Of the word for one: Norwegian common or neuter, French masculine or feminine.
enum class Gender { None = 0, En = 0, Ett = 1, Maculin = 0, Feminin = 1 };

namespace IntExtention {

/// Knows "en-US", "fr-FR", "nb-NO" and "fi-FI".
std::string ToWords(int number, std::string_view culture = "en-US", Gender gender = Gender::None);

/// Any number. Round hundreds, thousands and millions end with a blank.
std::string GetEnglishNumberName(int number);
/// From 0 to 999.
std::string GetFrenchNumberName(int number, Gender gender = Gender::None);
/// From 0 to 100.
std::string GetNorwegianNumberName(int number, Gender gender = Gender::None);
std::string GetFinnishNumberName(int number);

/// The two halves of the French form: the hundreds of a number that has some, and its last two digits.
std::string GetFrench100(int number);
std::string GetFrenchUnder100(int number, Gender gender = Gender::None);

}  // namespace IntExtention
}  // namespace VEXO
