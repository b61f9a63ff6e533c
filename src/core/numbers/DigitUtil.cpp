/*
 * Reads the decimal digits of integers and floats by writing the number out as text and indexing
 * its characters. Whole digits and decimals are produced separately, and the digit, count, power
 * and exponent functions are built on these two strings. Floats pass through a rounding to seven
 * significant digits before their decimals are read, so that binary noise does not appear as
 * digits.
 */
#include "core/numbers/DigitUtil.h"

#include <fmt/format.h>

#include <cmath>
#include <string>

#include "core/Engine.h"
#include "engine/base/Text.h"

namespace VEXO::Core::Math::DigitUtil {
namespace {

constexpr int SignificantDigits = 7;

bool HasFraction(float number)
{
    // Infinities and NaN count as having no fraction, so they have no decimals, and their whole
    // part reads as a single 0.
    return std::isfinite(number) && std::floor(number) != number;
}

/// The number that the float shows: 0.1, where the float holds 0.100000001.
double Shown(float number)
{
    return HasFraction(number) ? ParseNumber(fmt::format("{:.{}e}", number, SignificantDigits - 1)).value_or(number)
                               : number;
}

/// The digits before the point.
std::string WholeDigits(double number)
{
    return std::isfinite(number) ? fmt::format("{:.0f}", std::trunc(std::abs(number))) : "0";
}

/// The digits after the point, however small the number.
std::string Decimals(float number)
{
    if (!HasFraction(number)) {
        return {};
    }
    const double shown = std::abs(Shown(number));
    // The places shrink as the whole part grows: 12.34 has a logarithm of about 1.09 and gets 6 -
    // 1 = 5 places, while 0.00123 gets 6 + 3 = 9.
    const int places = std::max(0, SignificantDigits - 1 - FloorToInt(std::log10(shown)));
    // The `#` keeps the point even with no places, so that removing zeros stops at the point and
    // cannot eat into the whole digits.
    std::string text = fmt::format("{:#.{}f}", shown, places);
    text.erase(text.find_last_not_of('0') + 1);
    return text.substr(text.find('.') + 1);
}

int DigitAt(const std::string& digits, int rank)
{
    // Rank 0 is the last character, hence the reverse access. Ranks outside the text read as 0.
    return rank >= 0 && rank < std::ssize(digits) ? digits.rbegin()[rank] - '0' : 0;
}

}  // namespace

int GetDigitCount(int number)
{
    return static_cast<int>(WholeDigits(number).size());
}

int GetDigit(int number, int rank)
{
    return DigitAt(WholeDigits(number), rank);
}

std::vector<int> GetDigitArray(int number)
{
    std::vector<int> digits;
    for (int rank = 0; rank < GetDigitCount(number); ++rank) {
        digits.push_back(GetDigit(number, rank));
    }
    return digits;
}

int GetAbsoluteDigit(float number, int rank)
{
    if (rank >= 0) {
        // From the number itself, not from what it shows: 1.9999999 shows as 2, yet its units digit is 1.
        return DigitAt(WholeDigits(number), rank);
    }
    const std::string decimals = Decimals(number);
    if (!decimals.empty() && rank < -std::ssize(decimals)) {
        throw ArgumentOutOfRangeError(fmt::format("{} has no digit of rank {}.", number, rank));
    }
    // Adding the length turns a decimal rank into one counted from the right: in "34", rank -1
    // becomes 1 and finds the 3.
    return DigitAt(decimals, static_cast<int>(decimals.size()) + rank);
}

int GetDigit(float number, int rank)
{
    return number < 0.0F ? -GetAbsoluteDigit(number, rank) : GetAbsoluteDigit(number, rank);
}

int GetMinDigitPower(float number)
{
    return -static_cast<int>(Decimals(number).size());
}

int GetMaxDigitPower(float number)
{
    return static_cast<int>(WholeDigits(Shown(number)).size()) - 1;
}

int GetDigitCount(float number)
{
    const int signLength = number < 0.0F ? 1 : 0;
    return signLength + static_cast<int>(WholeDigits(std::floor(number)).size()) - GetMinDigitPower(number);
}

int GetSignificand(float number)
{
    // Rounding removes the error of the multiplication: 12.34 times 100 becomes exactly 1234.
    return RoundToInt(Shown(number) * std::pow(10.0, -GetExponent(number)));
}

int GetExponent(float number)
{
    // Both counts include the same sign, so for 12.34 this is 2 - 4 = -2.
    return GetDigitCount(std::trunc(number)) - GetDigitCount(number);
}

int GetFloatDecimalValueAsInt(float number)
{
    return RoundToInt(ParseNumber(Decimals(number)).value_or(0.0));
}

float GetFloatDecimalValueAsFloat(float number)
{
    // Reading the decimals as an integer drops their leading zeros, and the power restores them:
    // 12.05 gives 5, then 5 times 0.01.
    return static_cast<float>(GetFloatDecimalValueAsInt(number) * std::pow(10.0, GetMinDigitPower(number)));
}

float GetValueBetweenDigits(float number, int from, int to)
{
    double value = 0.0;
    // A number without decimals stops at the units. For one with decimals, a `to` below its last
    // decimal makes `GetDigit` throw once the loop gets there.
    const int lowest = GetMinDigitPower(number) == 0 ? std::max(to, 0) : to;
    // Starting no higher than the first digit skips leading zeros. For 12.34 from rank 0 to -1,
    // the sum is 2 + 0.3 = 2.3.
    for (int rank = std::min(from, GetMaxDigitPower(number)); rank >= lowest; --rank) {
        value += GetDigit(number, rank) * std::pow(10.0, rank);
    }
    return static_cast<float>(value);
}

float AddFloatsSafely(float a, float b)
{
    // A double carries the two shown numbers, and their sum, to far more digits than the result keeps.
    return static_cast<float>(Shown(a) + Shown(b));
}

}  // namespace VEXO::Core::Math::DigitUtil
