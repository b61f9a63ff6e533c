/*
 * Turns a start, an end and a time into an eased value. An `Ease` is first looked up as a
 * function, which then gets the start and the change; a `Curve` instead gives the factor of an
 * unclamped blend. The templates in the header run the same overloads from 0 to 1 and use the
 * result as their factor, which for rotations goes through `Nlerp`.
 */
#include "core/easing/Interpolation.h"

#include <fmt/format.h>

#include <array>

#include "engine/animation/Curve.h"

namespace VEXO::Interpolation {

EasingFunction GetEasingFromEnum(Ease easing)
{
    using namespace Easing;
    // Indexed by the number of the `Ease`, so the order here must match that enum. There are 41
    // entries, numbered 0 to 40.
    static constexpr std::array ByNumber{
        Linear,      QuadOut,     QuadIn,     QuadInOut,    QuadOutIn,    ExpoOut,    ExpoIn,
        ExpoInOut,   ExpoOutIn,   CubicOut,   CubicIn,      CubicInOut,   CubicOutIn, QuartOut,
        QuartIn,     QuartInOut,  QuartOutIn, QuintOut,     QuintIn,      QuintInOut, QuintOutIn,
        CircOut,     CircIn,      CircInOut,  CircOutIn,    SineOut,      SineIn,     SineInOut,
        SineOutIn,   ElasticOut,  ElasticIn,  ElasticInOut, ElasticOutIn, BounceOut,  BounceIn,
        BounceInOut, BounceOutIn, BackOut,    BackIn,       BackInOut,    BackOutIn,
    };
    const auto number = static_cast<std::size_t>(easing);
    // A negative number has become a huge unsigned one, so this one test rejects both ends.
    if (number >= ByNumber.size()) {
        throw KeyNotFoundError(fmt::format("There is no ease with the number {}.", static_cast<int>(easing)));
    }
    return ByNumber[number];
}

float Interpolate(float start, float end, float elapsed, float duration, EasingFunction easing)
{
    // The easing functions take the change, not the end, hence `end - start`.
    return (easing != nullptr ? easing : Easing::Linear)(elapsed, start, end - start, duration);
}

float Interpolate(float start, float end, float elapsed, float duration, Ease easing)
{
    return Interpolate(start, end, elapsed, duration, GetEasingFromEnum(easing));
}

float Interpolate(float start, float end, float elapsed, float duration, const Curve& easingCurve)
{
    // Comes before the division, so a duration of 0 at time 0 gives `start`.
    if (elapsed == 0.0F) {
        return start;
    }
    return elapsed == duration ? end : LerpUnclamped(start, end, easingCurve.Evaluate(elapsed / duration));
}

Quat Nlerp(Quat start, Quat end, float factor)
{
    // A quaternion and its negative are the same rotation. Flipping `end` when the dot product is
    // negative keeps the blend from going the long way round.
    return glm::normalize(Lerp(start, glm::dot(start, end) < 0.0F ? -end : end, factor));
}

}  // namespace VEXO::Interpolation
