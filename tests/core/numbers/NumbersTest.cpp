/*
 * Checks decimal digits of ints and floats, the fixed-point type Fixed9 and the spelling of
 * numbers in words. Ranks count from the decimal point: 0 is the units, 1 the tens and -1 the
 * first decimal. Most float results are compared exactly, since these helpers must give the float
 * nearest to the decimal that a reader sees, not one close to it. The Fixed9 tests need the engine
 * fixture because a refused rank is reported through the log.
 */
#include <limits>

#include "core/numbers/DigitUtil.h"
#include "core/numbers/Fixed9.h"
#include "core/numbers/IntExtention.h"
#include "support/EngineTest.h"

namespace VEXO::Core::Math {
namespace {

using namespace DigitUtil;

TEST(Digits, OfIntegersIgnoreTheSign)
{
    // The units come first in the array, so the index of a digit is its rank.
    EXPECT_THAT(GetDigitArray(-305), testing::ElementsAre(5, 0, 3));
    EXPECT_THAT(GetDigitArray(0), testing::ElementsAre(0));
    EXPECT_EQ(GetDigitCount(99'999'999), 8);
    // The lowest int has no positive counterpart, so taking its absolute value as an int would
    // overflow before the digit could be read.
    EXPECT_EQ(GetDigit(std::numeric_limits<int>::min(), 9), 2);
    EXPECT_EQ(GetDigit(305, -1), 0);
}

TEST(Digits, OfFloatsAreThoseThatTheyShow)
{
    // Digits come from the short decimal form of the number. The int form of the decimals drops
    // leading zeros, so -1.05 gives 5, and both forms of the decimals drop the sign. Whole numbers
    // keep their zeros: 200 has exponent 0, not 2.
    const struct {
        float number;
        int significand;
        int exponent;
        int decimals;
        float fraction;
    } cases[] = {{12.34F, 1234, -2, 34, 0.34F},
                 {0.29F, 29, -2, 29, 0.29F},
                 {-1.05F, -105, -2, 5, 0.05F},
                 {200.0F, 200, 0, 0, 0.0F},
                 {2e-6F, 2, -6, 2, 2e-6F}};
    for (const auto& c : cases) {
        EXPECT_EQ(GetSignificand(c.number), c.significand) << c.number;
        EXPECT_EQ(GetExponent(c.number), c.exponent) << c.number;
        EXPECT_EQ(GetFloatDecimalValueAsInt(c.number), c.decimals) << c.number;
        EXPECT_EQ(GetFloatDecimalValueAsFloat(c.number), c.fraction) << c.number;
    }
    // Unlike the int version, the float version gives the digit the sign of the number.
    EXPECT_EQ(GetDigit(-12.345F, -2), -4);
    EXPECT_EQ(GetMaxDigitPower(123.4F), 2);
    EXPECT_EQ(GetAbsoluteDigit(2.0F, -1), 0);
    // The float just below 2 must not be rounded up before its units digit is read.
    EXPECT_EQ(GetAbsoluteDigit(1.9999999F, 0), 1);
    EXPECT_EQ(GetDigit(-19.999999F, 1), -1);
    EXPECT_EQ(GetAbsoluteDigit(std::numeric_limits<float>::infinity(), 0), 0);
    EXPECT_THROW(GetAbsoluteDigit(2.5F, -2), ArgumentOutOfRangeError);
}

TEST(Digits, AreCutOutAndAddedInDecimalWithEitherSign)
{
    EXPECT_EQ(GetValueBetweenDigits(1234.567F, 3, 1), 1230.0F);
    // Both ranks are included and the rest is cut off, not rounded: ranks -2 and -3 of 1234.567
    // leave 0.067.
    EXPECT_EQ(GetValueBetweenDigits(1234.567F, -2, -3), 0.067F);
    EXPECT_EQ(GetValueBetweenDigits(-1234.567F, 1, -2), -34.56F);
    // Plain float addition gives the next float above 0.7F here.
    EXPECT_EQ(AddFloatsSafely(0.1F, 0.6F), 0.7F);
    EXPECT_EQ(AddFloatsSafely(99.95F, 0.05F), 100.0F);
    EXPECT_EQ(AddFloatsSafely(1000.1F, -1000.3F), -0.2F);
}

using Fixed9Test = EngineTest;

TEST_F(Fixed9Test, CalculatesExactly)
{
    // The parts are sign, whole number and billionths. Input beyond nine decimals is rounded,
    // which can carry into the whole part; NaN becomes 0, and infinity stops at the largest 64-bit
    // integer.
    const struct {
        Fixed9 value;
        const char* text;
    } cases[] = {
        {Fixed9(), "0"},
        {Fixed9(-1, 5, 250'000'000), "-5.25"},
        {Fixed9(0.9999999999), "1"},
        {Fixed9(-0.000000001), "-0.000000001"},
        {Fixed9(std::numeric_limits<double>::quiet_NaN()), "0"},
        {Fixed9(std::numeric_limits<double>::infinity()) * Fixed9(2), "9223372036854775807"},
        {Fixed9(0.1) + Fixed9(0.2), "0.3"},
        {Fixed9(-0.7) + Fixed9(-9.7), "-10.4"},
        {Fixed9(1.7) - Fixed9(3.5), "-1.8"},
        {Fixed9(-1.5) - Fixed9(-1.5), "0"},
        {Fixed9() - Fixed9(2), "-2"},
        {Fixed9(1.9) * Fixed9(-1.9), "-3.61"},
        {Fixed9(0.0000005) * Fixed9(1), "0.0000005"},
        {Fixed9(0.0000005) * Fixed9(0.5), "0"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.value.ToString(), c.text);
    }
    EXPECT_EQ(Fixed9(-5e9).GetInt(), -5'000'000'000);
    EXPECT_EQ(Fixed9(-2.25).GetDouble(), -2.25);
}

TEST_F(Fixed9Test, ShowsItsMagnitudeAndSignApart)
{
    // The magnitude never shows a minus. Zero has two forms: a default value has sign 0, while 1.5
    // - 1.5 keeps sign 1.
    const struct {
        Fixed9 value;
        std::int64_t rawInt;
        std::int64_t rawDecimal;
        std::int64_t sign;
    } cases[] = {
        {Fixed9(), 0, 0, 0},
        {Fixed9(-5.25), 5, 250'000'000, -1},
        {Fixed9(0.9999999999), 1, 0, 1},
        {Fixed9(1.5) - Fixed9(1.5), 0, 0, 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.value.RawInt(), c.rawInt) << c.value.ToString();
        EXPECT_EQ(c.value.RawDecimal(), c.rawDecimal) << c.value.ToString();
        EXPECT_EQ(c.value.Sign(), c.sign) << c.value.ToString();
    }
}

TEST_F(Fixed9Test, ReadsAndWritesDigitsByRank)
{
    Fixed9 number(1234.5);
    EXPECT_EQ(number[2], 2);
    EXPECT_EQ(number[-1], 5);
    // Rank -10 is past the ninth decimal: reading it gives 0 and logs once, and writing it below
    // changes nothing.
    EXPECT_EQ(number[-10], 0);
    EXPECT_EQ(CountLogged("DecimalDigit Rank goes from 1 to 9"), 1);
    number.SetDigit(0, 9);
    number.SetDigit(-3, 7);
    number.SetDigit(-10, 7);
    EXPECT_EQ(number.ToString(), "1239.507");
    EXPECT_EQ(number.FindMaxDigitRank(), 3);
    EXPECT_EQ(number.FindMinDigitRank(), -3);

    Fixed9 zero;
    zero.SetDigit(1, 4);
    EXPECT_EQ(zero.GetInt(), 40);
}

TEST(NumberWords, FollowEachLanguage)
{
    // French drops the plural s when more follows, as in 280 against 200 and 181 against 280. A
    // number or culture that is not covered yields a text, not an exception, and "one hundred "
    // ends in a space that callers receive.
    const struct {
        const char* culture;
        int number;
        const char* words;
        Gender gender = Gender::None;
    } cases[] = {
        {"en-US", 0, "zero"},
        {"en-US", -42, "minus forty-two"},
        {"en-US", 100, "one hundred "},
        {"en-US", 1'234'510, "one million two hundred and thirty-four thousand five hundred and ten"},
        {"fr-FR", 0, "zéro"},
        {"fr-FR", 21, "vingt-et-une", Gender::Feminin},
        {"fr-FR", 71, "soixante-et-onze", Gender::Feminin},
        {"fr-FR", 77, "soixante-dix-sept"},
        {"fr-FR", 181, "cent quatre-vingt-un"},
        {"fr-FR", 200, "deux cents"},
        {"fr-FR", 280, "deux cent quatre-vingts"},
        {"fr-FR", 999, "neuf cent quatre-vingt-dix-neuf"},
        {"nb-NO", 21, "tjueett", Gender::Ett},
        {"nb-NO", 40, "førti"},
        {"nb-NO", 100, "hundre"},
        {"nb-NO", 101, "UnknowDigit"},
        {"fi-FI", 17, "seitsemäntoista"},
        {"fi-FI", 20, "kaksikymmentä"},
        {"fi-FI", 35, "kolmekymmentäviisi"},
        {"fi-FI", 100, "sata"},
        {"fi-FI", -1, "UnknowDigit"},
        {"de-DE", 5, "Unknow CultureInfo (5)"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IntExtention::ToWords(c.number, c.culture, c.gender), c.words);
    }
}

}  // namespace
}  // namespace VEXO::Core::Math
