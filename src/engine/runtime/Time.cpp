/*
 * Gives out the current runtime's clock, which Step advances; the scale is the one value set from
 * here.
 */
#include "engine/runtime/Time.h"

#include <cmath>

#include "engine/runtime/RuntimeParts.h"

namespace engine::Time {
namespace {

Clock& GetClock()
{
    return Runtime::Current().parts().clock;
}

}  // namespace

float Delta()
{
    return GetClock().delta;
}

float UnscaledDelta()
{
    return GetClock().unscaledDelta;
}

float Now()
{
    // The sum is kept as a double and narrowed on reading, so rounding to float does not build up.
    return static_cast<float>(GetClock().scaled);
}

float Fixed()
{
    // At 0.05 s this is floor(2.5) = 2 steps, or 0.04.
    return static_cast<float>(std::floor(GetClock().scaled / FixedStep) * FixedStep);
}

float Real()
{
    return static_cast<float>(GetClock().real);
}

std::int64_t FrameNumber()
{
    return GetClock().frame;
}

float Scale()
{
    return GetClock().scale;
}

void SetScale(float scale)
{
    // A negative scale becomes 0, which stops scaled time instead of turning it back.
    GetClock().scale = std::max(scale, 0.0F);
}

std::chrono::system_clock::time_point Calendar()
{
    using namespace std::chrono;
    return Runtime::Current().Options().startTime +
           duration_cast<system_clock::duration>(duration<double>(GetClock().real));
}

}  // namespace engine::Time
