// A decimal number with exactly nine places, whose sums have no rounding errors.
#pragma once

#include <cstdint>
#include <string>

namespace VEXO::Core::Math {

/// Rank 0 is the units, rank 1 the tens and rank -1 the tenths. What is too large to hold saturates.
class Fixed9 {
public:
    static constexpr std::int64_t Precision = 1'000'000'000;
    static constexpr int Log10Precision = 9;
    static constexpr std::int64_t GetPrecision() { return Precision; }

    Fixed9() = default;
    Fixed9(int signum, int whole, int billionths) { Set(signum, whole, billionths); }
    /// To the nearest billionth. A NaN gives zero.
    explicit Fixed9(double value) { Set(value); }

    void Set(int signum, int whole, int billionths);
    void Set(double value);

    /// The magnitude's whole part and its billionths, and the sign: -1 or 1, and 0 only in the default value.
    std::int64_t RawInt() const { return rawInt; }
    std::int64_t RawDecimal() const { return rawDecimal; }
    std::int64_t Sign() const { return sign; }

    double GetDouble() const;
    float GetFloat() const { return static_cast<float>(GetDouble()); }
    /// Both carry the sign.
    std::int64_t GetInt() const { return sign * rawInt; }
    std::int64_t GetDecimalInBillionth() const { return sign * rawDecimal; }
    int GetSign() const { return sign < 0 ? -1 : 1; }
    /// Without trailing zeros.
    std::string ToString() const;

    Fixed9 operator-() const;
    Fixed9 operator+(const Fixed9& other) const;
    Fixed9 operator-(const Fixed9& other) const { return *this + -other; }
    /// In the product of the two fractions, each counts down to its millionths only.
    Fixed9 operator*(const Fixed9& other) const;

    /// A rank that the number does not have reads 0 and cannot be set.
    int GetDigit(int rank) const;
    void SetDigit(int rank, int digit);
    int operator[](int rank) const { return GetDigit(rank); }
    int FindMaxDigitRank() const;
    /// That of the last decimal that is not 0, or 0 for a whole number.
    int FindMinDigitRank() const;

private:
    using Wide = __int128;

    static Fixed9 FromMagnitude(std::int64_t signum, Wide whole, Wide billionths);

    std::int64_t rawInt = 0;
    std::int64_t rawDecimal = 0;
    std::int64_t sign = 0;
};

}  // namespace VEXO::Core::Math
