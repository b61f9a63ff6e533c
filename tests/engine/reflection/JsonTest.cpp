/*
 * Checks that numbers no double can hold survive reading as text, and that number members then
 * refuse them. One bad number thus costs one value and not the whole document, in JSON as in the
 * binary form.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/base/Errors.h"
#include "engine/reflection/Json.h"

using namespace engine;

TEST(Json, ReadsANumberTooLargeForADoubleAsOneDamagedValue)
{
    // The escaped quote in the first key and the backslash that ends its value test whether the
    // reader knows where a text stops. If it lost track, it could take the 1e400 inside a text for
    // a number.
    const Value read = ParseJson(R"({"a\"1e400": "1e400\\", "coins": 1e400, "cards": [1, -1.5E+400, 2e-400, 1e400]})");
    EXPECT_EQ(read.Find("a\"1e400")->AsText(), "1e400\\") << "a text that looks like a number stays as it was";
    EXPECT_EQ(*read.Find("coins")->If<std::string>(), "1e400");
    const auto& cards = read.Find("cards")->AsList();
    ASSERT_EQ(cards.size(), 4U);
    EXPECT_EQ(cards[0].AsInteger(), 1);
    EXPECT_EQ(*cards[1].If<std::string>(), "-1.5E+400");
    EXPECT_EQ(*cards[2].If<double>(), 0.0) << "too small a number still reads as zero";
    EXPECT_EQ(*cards[3].If<std::string>(), "1e400");
    EXPECT_THROW(ParseJson(R"({"coins": 1e400,)"), FormatError) << "a broken text stays broken";
}

TEST(Json, NoNumberMemberTakesAnInfinity)
{
    // This one holds the text "1e400", while the next holds a real infinity. Decoding must refuse
    // both forms, as it refuses NaN.
    const Value overflowed = ParseJson("[1e400]").AsList()[0];
    const Value infinite = std::numeric_limits<double>::infinity();
    for (const Value& value : {overflowed, infinite, Value(std::numeric_limits<double>::quiet_NaN())}) {
        EXPECT_THROW(DecodeAs<double>(value), FormatError) << WriteJson(value);
        EXPECT_THROW(DecodeAs<float>(value), FormatError) << WriteJson(value);
        EXPECT_THROW(DecodeAs<int>(value), FormatError) << WriteJson(value);
        EXPECT_THROW(DecodeAs<bool>(value), FormatError) << WriteJson(value);
    }
    // Fits a double but exceeds the largest float, about 3.4e38.
    EXPECT_THROW(DecodeAs<float>(ParseJson("1e300")), FormatError) << "too large for a float";
    EXPECT_EQ(DecodeAs<double>(ParseJson("1e300")), 1e300);
}

TEST(Json, KeepsAStoredInfinityOfTheBinaryFormAsOneDamagedValue)
{
    Value::Map stored{{"speed", std::numeric_limits<double>::infinity()}, {"coins", 23}};
    // The binary form can store an infinite double, so the reader is what turns it into the text
    // "inf". The coins beside it stay a number.
    const Value read = ParseBson(WriteBson(stored));
    EXPECT_EQ(*read.Find("speed")->If<std::string>(), "inf");
    EXPECT_EQ(read.Find("coins")->AsInteger(), 23);
}
