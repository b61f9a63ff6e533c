/*
 * Conversions and blends of hue, saturation and brightness are checked first, then the registry of
 * named colours and its nearest-colour searches. The registry tests run on the EngineTest fixture
 * and fill the registry themselves with SetDColor or AddDColor.
 */
#include "core/colors/ColorHSB.h"
#include "core/colors/ColorUtils.h"
#include "support/EngineTest.h"
#include "support/Near.h"

namespace VEXO {
namespace {

using namespace ColorUtils;

TEST(ColorHSBTest, ConvertsBothWaysInEverySector)
{
    // The hue is listed in degrees but stored as a fraction of a turn. For (0.4, 0.8, 0.6) the
    // spread is 0.4, so saturation is 0.4 / 0.8 = 0.5 and hue is 60 * (2 + 0.2 / 0.4) = 150.
    const struct {
        Color color;
        Vec3 degreesSaturationBrightness;
    } cases[] = {
        {{0, 0, 0, 0.5F}, {0, 0, 0}},
        {{0.5F, 0.5F, 0.5F}, {0, 0, 0.5F}},
        {{1, 0.5F, 0}, {30, 1, 1}},
        {{0.5F, 1, 0}, {90, 1, 1}},
        {{0.4F, 0.8F, 0.6F}, {150, 0.5F, 0.8F}},
        {{0, 0.5F, 1}, {210, 1, 1}},
        {{0.5F, 0, 1}, {270, 1, 1}},
        {{1, 0, 1}, {300, 1, 1}},
        {{1, 0, 0.5F}, {330, 1, 1}},
    };
    for (const auto& c : cases) {
        const ColorHSB hsb(c.color);
        EXPECT_THAT(Vec3(hsb.h * 360, hsb.s, hsb.b), NearVector(c.degreesSaturationBrightness));
        EXPECT_THAT(hsb.ToColor(), NearColor(c.color));
    }
    // A hue of 1 is red, just like 0, but anything beyond it gives black instead of wrapping.
    EXPECT_THAT(ColorHSB(1, 1, 1).ToColor(), NearColor(Color{1, 0, 0}));
    EXPECT_EQ(ColorHSB(1.1F, 1, 1).ToColor(), Color::Black());
    EXPECT_EQ(ColorHSB(0.25F, 0.5F, 1).ToString(), "H:0.25 S:0.5 B:1");
}

TEST(ColorHSBTest, BlendsTheShortWayRoundAndTakesNoHueFromBlackOrGrey)
{
    // The short way leads up through 1: 0.875 + 0.75 * 0.25 = 1.0625, which wraps to 0.0625.
    // Exactly 1 is kept and not turned into 0.
    EXPECT_FLOAT_EQ(ColorHSB::Lerp({0.875F, 1, 1}, {0.125F, 1, 1}, 0.75F).h, 0.0625F);
    EXPECT_FLOAT_EQ(ColorHSB::Lerp({0.875F, 1, 1}, {0.125F, 1, 1}, 0.5F).h, 1.0F);
    // Black takes hue and saturation from the other colour; grey or white takes the hue alone, so
    // saturation still blends to 0.25.
    EXPECT_EQ(ColorHSB::Lerp({0, 0, 0}, {0.5F, 1, 1}, 0.25F).ToString(), "H:0.5 S:1 B:0.25");
    EXPECT_EQ(ColorHSB::Lerp({0, 0, 1}, {0.5F, 1, 1}, 0.25F).ToString(), "H:0.5 S:0.25 B:1");
}

using ColorRegistry = EngineTest;

TEST_F(ColorRegistry, KeepsTheFirstColourOfANameAndAnswersWhiteForNothing)
{
    const Color red{1, 0, 0};
    EXPECT_EQ(closestRGBColor(red), Color::White());
    EXPECT_EQ(GetRandomColor(), Color::White());
    EXPECT_THROW(closestColor1({}, red), InvalidOperationError);

    AddDColor({{"red", red}, {"red", {0, 0, 1}}});
    EXPECT_EQ(GetColor("red"), red);
    EXPECT_EQ(GetRandomColor(), red);
    // A different alpha is enough for the name lookup to fail, which yields an empty name.
    EXPECT_EQ(GetColName(red.WithAlpha(0.5F)), "");
    SetDColor({});
    EXPECT_EQ(GetColor("red"), Color::White());
}

TEST_F(ColorRegistry, FindsTheClosestColour)
{
    SetDColor({{"violet", {0.5F, 0, 1}}, {"red", {1, 0, 0}}, {"maroon", {0.4F, 0, 0}}});
    // The sought hue is 345 degrees, 15 away from both red and maroon across the wrap, and red is
    // listed first.
    EXPECT_EQ(GetClosestColName({0.4F, 0, 0.1F}, closestHueColor), "red") << "hues wrap, and ties go to the first";
    EXPECT_EQ(GetClosestColName({0.4F, 0, 0.1F}, closestRGBColor), "maroon");
    EXPECT_EQ(GetClosestColName({0.4F, 0, 0.1F}, closestHSBColor), "maroon");
    EXPECT_EQ(ColorDiff(Color::White(), Color::Black()), 1);
}

}  // namespace
}  // namespace VEXO
