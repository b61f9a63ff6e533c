/*
 * Adapts calls that give a start and a change to the interpolation core, which takes a start and
 * an end.
 */
#include "legacy/tweens/InterpolateFct.h"

#include "core/easing/Interpolation.h"

namespace InterpolateFct {

using namespace VEXO;

Ease GetEaseFromEquation(Equations equation)
{
    // The cast keeps the number, so both enums must keep the same order.
    return static_cast<Ease>(equation);
}

float Interpol(Ease ease, float time, float start, float change, float duration)
{
    // Start 2 with change 3 passes 2 and 5.
    return Interpolation::Interpolate(start, start + change, time, duration, ease);
}

float Interpol(Equations equation, float time, float start, float change, float duration)
{
    return Interpol(GetEaseFromEquation(equation), time, start, change, duration);
}

Vec3 Interpol(Equations equation, float time, Vec3 start, Vec3 change, float duration)
{
    return Interpolation::Interpolate(start, start + change, time, duration, GetEaseFromEquation(equation));
}

}  // namespace InterpolateFct
