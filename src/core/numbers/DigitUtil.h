// The decimal digits of numbers. Rank 0 is the units, rank 1 the tens and rank -1 the tenths. A float's decimals are
// those that it shows when written out with seven significant digits.
#pragma once

#include <vector>

namespace VEXO::Core::Math::DigitUtil {

/// These three ignore the sign, and 0 has one digit.
int GetDigitCount(int number);
int GetDigit(int number, int rank);
/// The units first.
std::vector<int> GetDigitArray(int number);

/// A whole rank is read from the number truncated toward zero, a decimal rank from the decimals that it shows. Throws
/// `ArgumentOutOfRangeError` for a rank beyond the last decimal, unless the number has none.
int GetAbsoluteDigit(float number, int rank);
/// With the sign of the number.
int GetDigit(float number, int rank);

/// The ranks of the last decimal and of the first whole digit, or 0 without any.
int GetMinDigitPower(float number);
int GetMaxDigitPower(float number);
/// The length of the number rounded down, a minus sign included, plus the number of decimals.
int GetDigitCount(float number);

/// 12.34 is 1234 times ten to the -2.
int GetSignificand(float number);
int GetExponent(float number);

/// For -12.05 these give 5 and 0.05.
int GetFloatDecimalValueAsInt(float number);
float GetFloatDecimalValueAsFloat(float number);

/// The number with only its digits from rank `from` down to rank `to`; 0 when `from` is the lower.
float GetValueBetweenDigits(float number, int from, int to);
/// Adds in decimal, so that 0.1 and 0.2 give the float nearest to 0.3.
float AddFloatsSafely(float a, float b);

}  // namespace VEXO::Core::Math::DigitUtil
