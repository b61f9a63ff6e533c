/*
 * Computes eased values: at time `t` of a duration `d`, each public function gives a point on the
 * way from `b` to `b + c`. The helpers work on the fraction `t / d`, and the public functions
 * scale and shift the result. `Halves` builds most of the InOut and OutIn forms from an Out and an
 * In. Nothing is clamped, so callers keep `t` between 0 and `d`, and `d` must not be 0.
 */
#include "core/easing/Easing.h"

#include <cmath>

#include "engine/math/Math.h"

namespace VEXO::Easing {
namespace {

using engine::Pi;

constexpr float DecayRate = 10.0F;
constexpr float ElasticPeriod = 0.3F;
constexpr float ElasticInOutPeriod = 0.45F;
/// Overshoots by a tenth of the change.
constexpr float BackOvershoot = 1.70158F;
// About 2.595. Larger than the plain overshoot because `BackInOut` applies it to only half of the
// change.
constexpr float BackInOutOvershoot = BackOvershoot * 1.525F;

template <int Exponent>
float Power(float u)
{
    float product = u;
    for (int factor = 1; factor < Exponent; ++factor) {
        product *= u;
    }
    return product;
}

template <int Exponent>
float PowerOut(float u)
{
    return 1.0F - Power<Exponent>(1.0F - u);
}

float Decay(float u)
{
    // Halves with each tenth of `u`, from 1 down to 1/1024. It never reaches 0, which is why
    // `ExpoOut` and `ExpoIn` test for their far end.
    return std::exp2(-DecayRate * u);
}

/// Starts at its trough.
float Wave(float u, float period)
{
    // The shift by a quarter period gives -1 at `u` = 0. That cancels the added `c` in
    // `ElasticOut`, so the motion begins at `b`.
    return std::sin((u - period / 4.0F) * 2.0F * Pi / period);
}

float PullBack(float u, float overshoot)
{
    // Negative until `u` reaches overshoot / (overshoot + 1), about 0.63 for `BackOvershoot`, and
    // exactly 1 at `u` = 1 for any overshoot.
    return u * u * ((overshoot + 1.0F) * u - overshoot);
}

/// A fall and three rebounds, each a quarter as high as the one before.
float Bounces(float u)
{
    constexpr float Span = 2.75F;
    // Apex and landings are counted in units of 1/2.75. Each height is 1 minus the squared
    // distance from apex to landing, so neighbouring arcs meet at 1: the second has 0.5 squared +
    // 0.75.
    const auto arc = [u](float apex, float height) { return Span * Span * Power<2>(u - apex / Span) + height; };
    if (u < 1.0F / Span) {
        return arc(0.0F, 0.0F);
    }
    if (u < 2.0F / Span) {
        return arc(1.5F, 0.75F);
    }
    return u < 2.5F / Span ? arc(2.25F, 0.9375F) : arc(2.625F, 0.984375F);
}

/// Half of the change by one equation, then the rest by another.
float Halves(EasingFunction first, EasingFunction second, float t, float b, float c, float d)
{
    const float half = c / 2.0F;
    // Doubled time lets each half run over the full `d`. With `b` = 0, `c` = 10 and `d` = 2, time
    // 0.5 calls `first(1, 0, 5, 2)` and time 1.5 calls `second(1, 5, 5, 2)`. The midpoint belongs
    // to `second`, at its time 0.
    return t < d / 2.0F ? first(2.0F * t, b, half, d) : second(2.0F * t - d, b + half, half, d);
}

}  // namespace

float Linear(float t, float b, float c, float d)
{
    return c * t / d + b;
}

float QuadOut(float t, float b, float c, float d)
{
    return c * PowerOut<2>(t / d) + b;
}

float QuadIn(float t, float b, float c, float d)
{
    return c * Power<2>(t / d) + b;
}

float QuadInOut(float t, float b, float c, float d)
{
    // From 0 by 8 in 4 seconds, this gives 1, 4 and 7 after 1, 2 and 3 seconds; `QuadOutIn` gives
    // 3, 4 and 5.
    return Halves(QuadIn, QuadOut, t, b, c, d);
}

float QuadOutIn(float t, float b, float c, float d)
{
    return Halves(QuadOut, QuadIn, t, b, c, d);
}

float ExpoOut(float t, float b, float c, float d)
{
    // Without the test the motion would stop 1/1024 of the change short of its goal.
    return t == d ? b + c : c * (1.0F - Decay(t / d)) + b;
}

float ExpoIn(float t, float b, float c, float d)
{
    // The mirror case: the decay would already add 1/1024 of the change at the start.
    return t == 0.0F ? b : c * Decay(1.0F - t / d) + b;
}

float ExpoInOut(float t, float b, float c, float d)
{
    return t == d ? b + c : Halves(ExpoIn, ExpoOut, t, b, c, d);
}

float ExpoOutIn(float t, float b, float c, float d)
{
    // At the midpoint `ExpoIn` gets time 0, and its own test returns the exact middle.
    return Halves(ExpoOut, ExpoIn, t, b, c, d);
}

float CubicOut(float t, float b, float c, float d)
{
    return c * PowerOut<3>(t / d) + b;
}

float CubicIn(float t, float b, float c, float d)
{
    return c * Power<3>(t / d) + b;
}

float CubicInOut(float t, float b, float c, float d)
{
    return Halves(CubicIn, CubicOut, t, b, c, d);
}

float CubicOutIn(float t, float b, float c, float d)
{
    return Halves(CubicOut, CubicIn, t, b, c, d);
}

float QuartOut(float t, float b, float c, float d)
{
    return c * PowerOut<4>(t / d) + b;
}

float QuartIn(float t, float b, float c, float d)
{
    return c * Power<4>(t / d) + b;
}

float QuartInOut(float t, float b, float c, float d)
{
    return Halves(QuartIn, QuartOut, t, b, c, d);
}

float QuartOutIn(float t, float b, float c, float d)
{
    return Halves(QuartOut, QuartIn, t, b, c, d);
}

float QuintOut(float t, float b, float c, float d)
{
    return c * PowerOut<5>(t / d) + b;
}

float QuintIn(float t, float b, float c, float d)
{
    return c * Power<5>(t / d) + b;
}

float QuintInOut(float t, float b, float c, float d)
{
    return Halves(QuintIn, QuintOut, t, b, c, d);
}

float QuintOutIn(float t, float b, float c, float d)
{
    return Halves(QuintOut, QuintIn, t, b, c, d);
}

float CircOut(float t, float b, float c, float d)
{
    // A quarter of a circle. A time below 0 makes the root's argument negative and the result NaN;
    // in `CircIn` a time past `d` does so.
    return c * std::sqrt(1.0F - Power<2>(t / d - 1.0F)) + b;
}

float CircIn(float t, float b, float c, float d)
{
    return c * (1.0F - std::sqrt(1.0F - Power<2>(t / d))) + b;
}

float CircInOut(float t, float b, float c, float d)
{
    return Halves(CircIn, CircOut, t, b, c, d);
}

float CircOutIn(float t, float b, float c, float d)
{
    return Halves(CircOut, CircIn, t, b, c, d);
}

float SineOut(float t, float b, float c, float d)
{
    return c * std::sin(t / d * Pi / 2.0F) + b;
}

float SineIn(float t, float b, float c, float d)
{
    // Equals `c` times 1 minus the cosine, which grows from 0 to 1 over a quarter turn.
    return -c * std::cos(t / d * Pi / 2.0F) + c + b;
}

float SineInOut(float t, float b, float c, float d)
{
    return Halves(SineIn, SineOut, t, b, c, d);
}

float SineOutIn(float t, float b, float c, float d)
{
    return Halves(SineOut, SineIn, t, b, c, d);
}

float ElasticOut(float t, float b, float c, float d)
{
    return t == d ? b + c : c * Decay(t / d) * Wave(t / d, ElasticPeriod) + c + b;
}

float ElasticIn(float t, float b, float c, float d)
{
    // Runs from -1 to 0, so `Decay(-k)` grows and the swings widen towards the end.
    const float k = t / d - 1.0F;
    return t == d ? b + c : -c * Decay(-k) * Wave(k, ElasticPeriod) + b;
}

float ElasticInOut(float t, float b, float c, float d)
{
    if (t == d) {
        return b + c;
    }
    // Runs from -1 to 1 around the midpoint. There the swing is -`c` / 2, so both branches below
    // give `b + c / 2` and join without a jump.
    const float k = t / (d / 2.0F) - 1.0F;
    const float swing = c / 2.0F * Decay(std::abs(k)) * Wave(k, ElasticInOutPeriod);
    return k < 0.0F ? b - swing : swing + c + b;
}

float ElasticOutIn(float t, float b, float c, float d)
{
    return Halves(ElasticOut, ElasticIn, t, b, c, d);
}

float BounceOut(float t, float b, float c, float d)
{
    return c * Bounces(t / d) + b;
}

float BounceIn(float t, float b, float c, float d)
{
    // `BounceOut` run backwards and upside down, so the small bounces come first.
    return c - c * Bounces((d - t) / d) + b;
}

float BounceInOut(float t, float b, float c, float d)
{
    return Halves(BounceIn, BounceOut, t, b, c, d);
}

float BounceOutIn(float t, float b, float c, float d)
{
    return Halves(BounceOut, BounceIn, t, b, c, d);
}

float BackOut(float t, float b, float c, float d)
{
    return c * (1.0F - PullBack(1.0F - t / d, BackOvershoot)) + b;
}

float BackIn(float t, float b, float c, float d)
{
    return c * PullBack(t / d, BackOvershoot) + b;
}

float BackInOut(float t, float b, float c, float d)
{
    const float h = t / (d / 2.0F);
    // Here `h` runs from 0 to 2. `Halves` would bring the plain overshoot of `BackIn` and
    // `BackOut`, so the two halves are written out. At `h` = 1 both give 1, the middle of the
    // change.
    return c / 2.0F * (h < 1.0F ? PullBack(h, BackInOutOvershoot) : 2.0F - PullBack(2.0F - h, BackInOutOvershoot)) + b;
}

float BackOutIn(float t, float b, float c, float d)
{
    // Both overshoots lie around the middle: the first half passes above it, and the second dips
    // below it before going on (for a positive `c`).
    return Halves(BackOut, BackIn, t, b, c, d);
}

}  // namespace VEXO::Easing
