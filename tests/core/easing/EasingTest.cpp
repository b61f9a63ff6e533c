/*
 * Easing is checked by sampling curves at known times and comparing the share of the change with a
 * table. Further tests cover times past the end, rotations, custom curves, and the older
 * InterpolateFct, whose equations must map to the same easings.
 */
#include "core/easing/Interpolation.h"
#include "engine/animation/Curve.h"
#include "legacy/tweens/InterpolateFct.h"
#include "support/Near.h"

namespace VEXO {
namespace {

using Interpolation::Interpolate;

TEST(Easing, EveryKindRunsFromStartToEndThroughItsOwnCurve)
{
    // The share of the change at 30 % of the time for Out, In, InOut and OutIn, then at 80 % for InOut.
    const struct {
        std::string family;
        std::array<float, 5> shares;
    } families[] = {
        {"Quad", {0.5100F, 0.0900F, 0.1800F, 0.4200F, 0.9200F}},
        {"Expo", {0.8750F, 0.0078F, 0.0312F, 0.4922F, 0.9922F}},
        {"Cubic", {0.6570F, 0.0270F, 0.1080F, 0.4680F, 0.9680F}},
        {"Quart", {0.7599F, 0.0081F, 0.0648F, 0.4872F, 0.9872F}},
        {"Quint", {0.8319F, 0.0024F, 0.0389F, 0.4949F, 0.9949F}},
        {"Circ", {0.7141F, 0.0461F, 0.1000F, 0.4583F, 0.9583F}},
        {"Sine", {0.4540F, 0.1090F, 0.2061F, 0.4045F, 0.9045F}},
        {"Elastic", {0.8750F, -0.0039F, 0.0239F, 0.4922F, 1.0039F}},
        {"Bounce", {0.6806F, 0.0694F, 0.0450F, 0.3862F, 0.8862F}},
        {"Back", {0.9071F, -0.0802F, -0.0788F, 0.5497F, 1.0926F}},
    };
    for (const auto& [family, shares] : families) {
        // InOut appears twice because its second half follows a different branch; the fifth share
        // is taken there.
        const std::array kinds{"Out", "In", "InOut", "OutIn", "InOut"};
        for (std::size_t index = 0; index < kinds.size(); ++index) {
            SCOPED_TRACE(family + kinds[index]);
            const auto ease = DecodeAs<Ease>(family + kinds[index]);
            EXPECT_NEAR(Interpolate(10, 20, 0, 2, ease), 10, 0.01F);
            // Of 2 seconds, 0.6 is 30 % and 1.6 is 80 %. QuadOut at 30 % gives 1 - 0.7 * 0.7 =
            // 0.51, so the value is 15.1.
            EXPECT_NEAR(Interpolate(10, 20, index < 4 ? 0.6F : 1.6F, 2, ease), 10 + 10 * shares[index], 0.002F);
            EXPECT_NEAR(Interpolate(10, 20, 2, 2, ease), 20, 0.0001F);
            // The older enum puts "Ease" between family and kind: "QuadOut" becomes "QuadEaseOut".
            const auto equation = DecodeAs<InterpolateFct::Equations>(family + "Ease" + kinds[index]);
            EXPECT_EQ(InterpolateFct::GetEaseFromEquation(equation), ease);
        }
    }
    for (const int number : {41, -1}) {
        EXPECT_THROW(Interpolation::GetEasingFromEnum(static_cast<Ease>(number)), KeyNotFoundError) << number;
        EXPECT_THROW(Interpolate(10, 20, 1, 2, static_cast<Ease>(number)), KeyNotFoundError) << number;
    }
}

TEST(Easing, NumbersGoOnWhereOtherValuesStop)
{
    // Twice the duration carries a plain number on to 30, while a vector stops at its end value.
    EXPECT_EQ(Interpolate(10, 20, 2, 1), 30);
    EXPECT_EQ(Interpolate(Vec3(10), Vec3(20), 2, 1), Vec3(20));
    // BackOut overshoots at this point, and the colour is held at white.
    EXPECT_EQ(Interpolate(Color::Black(), Color::White(), 0.6F, 1, Ease::BackOut), Color::White());
    // Interpol takes the change as its fourth argument, not the end value: 10 + 20 * 0.25 = 15.
    EXPECT_EQ(InterpolateFct::Interpol(InterpolateFct::Equations::QuadEaseIn, 0.5F, 10, 20, 1), 15);
    EXPECT_EQ(InterpolateFct::Interpol(InterpolateFct::Equations::Linear, 2, Vec3(1), Vec3(10), 1), Vec3(11));
}

TEST(Easing, RotationsTakeTheShorterWay)
{
    // From 30 to 350 degrees the shorter way is 40 degrees backwards, so halfway lies at 10.
    const Quat halfway = Interpolate(FromEuler({0, 0, 30}), FromEuler({0, 0, 350}), 1, 2, Ease::Linear);
    EXPECT_THAT(ToEuler(halfway), NearVector(Vec3(0, 0, 10)));
}

TEST(Easing, ACurveShapesAllButTheEnds)
{
    // The curve is a constant 0.25, so the middle gives 8 * 0.25 = 2. Start and end bypass it and
    // return their exact values.
    const Curve flat{{{{0.0F}, 0.25F}}};
    EXPECT_EQ(Interpolate(0, 8, 0, 2, flat), 0);
    EXPECT_EQ(Interpolate(Vec2(0), Vec2(8), 1, 2, flat), Vec2(2));
    EXPECT_EQ(Interpolate(0, 8, 2, 2, flat), 8);
}

}  // namespace
}  // namespace VEXO
