/*
 * Does decimal arithmetic on a sign, a whole part and a count of billionths, which are stored
 * apart. Sums, products, conversion from a double and digit changes work in 128 bits where needed
 * and end in `FromMagnitude`, which carries surplus billionths into the whole part and limits it
 * to 64 bits. The sign is kept separately so that values between -1 and 0 can be negative although
 * their whole part is 0.
 */
#include "core/numbers/Fixed9.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/base/Log.h"

namespace VEXO::Core::Math {
namespace {

using Limits = std::numeric_limits<std::int64_t>;

/// What a digit of the rank is worth in the whole part, or in billionths; 0 for a rank that does not exist.
std::int64_t WeightOf(int rank)
{
    if (rank < -Fixed9::Log10Precision) {
        engine::Log::Info("DecimalDigit Rank goes from 1 to 9");
        return 0;
    }
    // The largest 64-bit integer has 19 digits, so rank 18 is the highest, and one more factor of
    // ten would overflow the weight.
    if (rank > Limits::digits10) {
        return 0;
    }
    std::int64_t weight = 1;
    // A decimal rank is weighed in billionths: rank -1 takes 9 - 1 = 8 zeros, or 100000000.
    for (int zeros = rank < 0 ? Fixed9::Log10Precision + rank : rank; zeros > 0; --zeros) {
        weight *= 10;
    }
    return weight;
}

}  // namespace

void Fixed9::Set(int signum, int whole, int billionths)
{
    // Widening comes before `abs` because the smallest int has no positive counterpart in its own
    // type. The billionths are stored unchanged, without a carry, so they must lie from 0 to
    // 999999999.
    rawInt = std::abs(std::int64_t{whole});
    rawDecimal = billionths;
    sign = signum < 0 ? -1 : 1;
}

void Fixed9::Set(double value)
{
    // The limit keeps infinities and huge values convertible to an integer. Rounding the fraction
    // can yield a full 1000000000 billionths, as for 0.9999999999, and `FromMagnitude` then
    // carries it into the whole part.
    const double magnitude = std::isnan(value) ? 0.0 : std::min(std::abs(value), static_cast<double>(Limits::max()));
    const double whole = std::trunc(magnitude);
    *this = FromMagnitude(value < 0.0 ? -1 : 1, static_cast<Wide>(whole), std::lrint((magnitude - whole) * Precision));
}

double Fixed9::GetDouble() const
{
    return static_cast<double>(GetInt()) + static_cast<double>(GetDecimalInBillionth()) / Precision;
}

std::string Fixed9::ToString() const
{
    std::string text = fmt::format("{}{}", sign < 0 ? "-" : "", rawInt);
    if (rawDecimal > 0) {
        // Padding to nine digits keeps the zeros after the point: 50000000 billionths are written
        // as .050000000, then cut to .05.
        text += fmt::format(".{:0{}}", rawDecimal, Log10Precision);
        text.erase(text.find_last_not_of('0') + 1);
    }
    return text;
}

Fixed9 Fixed9::operator-() const
{
    Fixed9 negated = *this;
    negated.sign = -sign;
    return negated;
}

Fixed9 Fixed9::operator+(const Fixed9& other) const
{
    // A default value has sign 0 and leaves the other operand as it is; two of them give a default
    // value again.
    if (sign == 0 || other.sign == 0) {
        return sign == 0 ? other : *this;
    }
    // Both operands become signed billionths: 1.5 + -2.25 is -1000000000 + 500000000 - 250000000 =
    // -750000000, or -0.75.
    const Wide sum =
        (Wide{GetInt()} + other.GetInt()) * Precision + GetDecimalInBillionth() + other.GetDecimalInBillionth();
    return sum < 0 ? FromMagnitude(-1, 0, -sum) : FromMagnitude(1, 0, sum);
}

Fixed9 Fixed9::operator*(const Fixed9& other) const
{
    constexpr std::int64_t BillionthsPerMillionth = 1000;
    // Millionths times millionths are units of 10^-12, so one more division by 1000 gives
    // billionths. For 0.5 times 0.5, 500000 * 500000 / 1000 is 250000000.
    const Wide fractions =
        rawDecimal / BillionthsPerMillionth * (other.rawDecimal / BillionthsPerMillionth) / BillionthsPerMillionth;
    return FromMagnitude(sign * other.sign, Wide{rawInt} * other.rawInt,
                         Wide{rawInt} * other.rawDecimal + Wide{other.rawInt} * rawDecimal + fractions);
}

int Fixed9::GetDigit(int rank) const
{
    const std::int64_t weight = WeightOf(rank);
    return weight == 0 ? 0 : static_cast<int>((rank < 0 ? rawDecimal : rawInt) / weight % 10);
}

void Fixed9::SetDigit(int rank, int digit)
{
    const std::int64_t weight = WeightOf(rank);
    if (weight == 0) {
        return;
    }
    // Only the difference to the old digit is added: setting rank -2 of 1.25 to 9 adds 4 *
    // 10000000 billionths and gives 1.29.
    const Wide change = (Wide{digit} - GetDigit(rank)) * weight;
    *this = FromMagnitude(GetSign(), rawInt + (rank < 0 ? 0 : change), rawDecimal + (rank < 0 ? change : 0));
}

int Fixed9::FindMaxDigitRank() const
{
    return static_cast<int>(std::to_string(rawInt).size()) - 1;
}

int Fixed9::FindMinDigitRank() const
{
    int rank = -Log10Precision;
    while (rank < 0 && GetDigit(rank) == 0) {
        ++rank;
    }
    return rank;
}

Fixed9 Fixed9::FromMagnitude(std::int64_t signum, Wide whole, Wide billionths)
{
    Fixed9 number;
    // 1200000000 billionths add 1 to the whole part and leave 200000000.
    number.rawInt = static_cast<std::int64_t>(std::clamp<Wide>(whole + billionths / Precision, 0, Limits::max()));
    number.rawDecimal = static_cast<std::int64_t>(billionths % Precision);
    number.sign = signum;
    return number;
}

}  // namespace VEXO::Core::Math
