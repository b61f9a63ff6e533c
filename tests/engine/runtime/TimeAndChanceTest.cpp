/*
 * Checks the clocks, the random generator and the rounding functions that game code relies on. The
 * frames are run with given lengths, so expected times can be worked out by hand. The generator is
 * compared with itself across a restart, not with fixed numbers.
 */
#include <limits>

#include "engine/math/Math.h"
#include "engine/runtime/Random.h"
#include "engine/runtime/Time.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

using TimeAndChanceTest = EngineTest;

TEST_F(TimeAndChanceTest, TheClocksStartAboveZeroAndFollowTheFramesTheyAreGiven)
{
    // Code that divides by the time, or takes 0 for "never", must not meet 0 in the first frame.
    EXPECT_GT(Time::Now(), 0.0F);
    EXPECT_GT(Time::Delta(), 0.0F);
    const std::int64_t firstFrame = Time::FrameNumber();
    const float start = Time::Now();
    const auto calendar = Time::Calendar();

    RunFrames(3, 0.05F);
    EXPECT_EQ(Time::FrameNumber(), firstFrame + 3);
    EXPECT_NEAR(Time::Now() - start, 0.15F, 1e-5F);
    // std::remainder measures the distance to the nearest multiple, so a value a hair below a full
    // step passes as well as one a hair above.
    EXPECT_NEAR(std::remainder(Time::Fixed(), Time::FixedStep), 0.0F, 1e-5F);
    EXPECT_LE(Time::Fixed(), Time::Now());
    // Together with the line before: the fixed clock never runs ahead, and it lags by less than
    // one step.
    EXPECT_GT(Time::Fixed(), Time::Now() - Time::FixedStep);

    Time::SetScale(0.5F);
    const float real = Time::Real();
    const float scaled = Time::Now();
    // Two frames of 0.1 s at half speed give 0.2 s of real time but 0.1 s of scaled time.
    RunFrames(2, 0.1F);
    EXPECT_NEAR(Time::Real() - real, 0.2F, 1e-5F);
    EXPECT_NEAR(Time::Now() - scaled, 0.1F, 1e-5F);
    EXPECT_FLOAT_EQ(Time::Delta(), 0.05F);
    EXPECT_FLOAT_EQ(Time::UnscaledDelta(), 0.1F);
    // The calendar ignores the scale: 3 frames of 50 ms and 2 of 100 ms make 350 ms.
    EXPECT_EQ(std::chrono::round<std::chrono::milliseconds>(Time::Calendar() - calendar).count(), 350);

    Time::SetScale(-1.0F);
    EXPECT_EQ(Time::Scale(), 0.0F) << "time never runs backwards";
}

TEST_F(TimeAndChanceTest, TheSameSeedGivesTheSameRunAndRangesKeepTheirBounds)
{
    const auto draw = [] {
        std::vector<float> values;
        for (int index = 0; index < 5; ++index) {
            values.push_back(GetRandom().Value());
        }
        // Whole numbers this small fit a float exactly, so both kinds of draw can be compared in
        // one list.
        values.push_back(static_cast<float>(GetRandom().Range(0, 1000)));
        return values;
    };
    const std::vector<float> first = draw();
    Crash();
    EXPECT_EQ(draw(), first) << "the runtime's generator starts again from its seed";
    // Without another restart the generator goes on from where it was, so the same draws give
    // other numbers.
    EXPECT_NE(draw(), first);

    Random random(7);
    // An empty or reversed range gives its first bound.
    EXPECT_EQ(random.Range(3, 3), 3);
    EXPECT_EQ(random.Range(5, 2), 5);
    for (int index = 0; index < 1000; ++index) {
        const int whole = random.Range(-2, 3);
        // The upper bound is left out: -2 to 2 can come up, 3 cannot.
        ASSERT_TRUE(whole >= -2 && whole < 3) << whole;
        const float value = random.Value();
        ASSERT_TRUE(value >= 0.0F && value < 1.0F) << value;
        ASSERT_LE(glm::length(random.InsideUnitCircle()), 1.0F);
    }
}

TEST(RoundingTest, GoesHalfToEvenAndSaturates)
{
    constexpr int Most = std::numeric_limits<int>::max();
    constexpr int Least = std::numeric_limits<int>::min();
    // Rounding halves away from zero would give 3 for 2.5, where half to even gives 2. Casting
    // 1e20 or NaN straight to int is undefined in C++, so these need results of their own.
    const struct {
        double value;
        int rounded;
    } cases[] = {
        {0.5, 0},
        {1.5, 2},
        {2.5, 2},
        {-0.5, 0},
        {-1.5, -2},
        {-2.5, -2},
        {2.4999, 2},
        {2.5001, 3},
        {1e20, Most},
        {-1e20, Least},
        {std::numeric_limits<double>::quiet_NaN(), 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RoundToInt(c.value), c.rounded) << c.value;
    }
    // Negative values tell the three apart: floor goes down, ceil goes up, and truncate goes
    // towards zero.
    EXPECT_EQ(FloorToInt(-0.5), -1);
    EXPECT_EQ(CeilToInt(-0.5), 0);
    EXPECT_EQ(TruncateToInt(-1.9), -1);
}

}  // namespace
