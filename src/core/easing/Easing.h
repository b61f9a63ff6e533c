// Robert Penner's easing equations, one for each `Ease`.
#pragma once

namespace VEXO {

/// The value at time `t` of a change by `c` from `b` that lasts `d`. Outside [0, d] the formulas simply go on.
using EasingFunction = float (*)(float t, float b, float c, float d);

namespace Easing {

// `GetEasingFromEnum` lists these functions in this same order, and there the position is the
// number of the `Ease`. `c` is the change and not the end value: going from 10 to 30 takes c = 20,
// and halfway `Linear` gives 20.
float Linear(float t, float b, float c, float d);
// An Out curve starts fast and slows down: halfway through the time it has made 1 - 0.5² = 0.75 of
// the change.
float QuadOut(float t, float b, float c, float d);
// An In curve is the mirror image: halfway it has made just 0.5² = 0.25 of the change.
float QuadIn(float t, float b, float c, float d);
// In for the first half and Out for the second, each over half the change: a quarter of the way in
// gives 0.125.
float QuadInOut(float t, float b, float c, float d);
// The halves are swapped, so a quarter of the way in gives 0.375.
float QuadOutIn(float t, float b, float c, float d);
float ExpoOut(float t, float b, float c, float d);
float ExpoIn(float t, float b, float c, float d);
float ExpoInOut(float t, float b, float c, float d);
float ExpoOutIn(float t, float b, float c, float d);
float CubicOut(float t, float b, float c, float d);
float CubicIn(float t, float b, float c, float d);
float CubicInOut(float t, float b, float c, float d);
float CubicOutIn(float t, float b, float c, float d);
float QuartOut(float t, float b, float c, float d);
float QuartIn(float t, float b, float c, float d);
float QuartInOut(float t, float b, float c, float d);
float QuartOutIn(float t, float b, float c, float d);
float QuintOut(float t, float b, float c, float d);
float QuintIn(float t, float b, float c, float d);
float QuintInOut(float t, float b, float c, float d);
float QuintOutIn(float t, float b, float c, float d);
float CircOut(float t, float b, float c, float d);
float CircIn(float t, float b, float c, float d);
float CircInOut(float t, float b, float c, float d);
float CircOutIn(float t, float b, float c, float d);
float SineOut(float t, float b, float c, float d);
float SineIn(float t, float b, float c, float d);
float SineInOut(float t, float b, float c, float d);
float SineOutIn(float t, float b, float c, float d);
// The elastic curves swing past the end values, so the result can leave the range from b to b + c.
float ElasticOut(float t, float b, float c, float d);
float ElasticIn(float t, float b, float c, float d);
float ElasticInOut(float t, float b, float c, float d);
float ElasticOutIn(float t, float b, float c, float d);
float BounceOut(float t, float b, float c, float d);
float BounceIn(float t, float b, float c, float d);
float BounceInOut(float t, float b, float c, float d);
float BounceOutIn(float t, float b, float c, float d);
// Overshoots b + c once, then comes back to it.
float BackOut(float t, float b, float c, float d);
float BackIn(float t, float b, float c, float d);
float BackInOut(float t, float b, float c, float d);
float BackOutIn(float t, float b, float c, float d);

}  // namespace Easing
}  // namespace VEXO
