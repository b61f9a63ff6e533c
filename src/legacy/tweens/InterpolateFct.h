// The older framework's names for the easing equations.
#pragma once

#include <string_view>

#include "core/easing/Ease.h"
#include "core/easing/Easing.h"
#include "engine/math/Math.h"

namespace InterpolateFct {

/// Each has the number of the `Ease` of the same kind.
enum class Equations {
    // No enumerator has an explicit value, so the order alone sets the numbers that the cast to
    // `Ease` relies on. Linear is 0, and a name inserted in the middle would shift all those after
    // it onto other easings.
    Linear,
    // The families follow in blocks of four, in the order Out, In, InOut, OutIn. With families
    // counted from 0, a block starts at 1 + 4 * family: Quad at 1, Expo at 5, Cubic at 9.
    QuadEaseOut,
    QuadEaseIn,
    QuadEaseInOut,
    QuadEaseOutIn,
    ExpoEaseOut,
    ExpoEaseIn,
    ExpoEaseInOut,
    ExpoEaseOutIn,
    CubicEaseOut,
    CubicEaseIn,
    CubicEaseInOut,
    CubicEaseOutIn,
    QuartEaseOut,
    QuartEaseIn,
    QuartEaseInOut,
    QuartEaseOutIn,
    QuintEaseOut,
    QuintEaseIn,
    QuintEaseInOut,
    QuintEaseOutIn,
    CircEaseOut,
    CircEaseIn,
    CircEaseInOut,
    CircEaseOutIn,
    SineEaseOut,
    SineEaseIn,
    SineEaseInOut,
    SineEaseOutIn,
    ElasticEaseOut,
    ElasticEaseIn,
    ElasticEaseInOut,
    ElasticEaseOutIn,
    BounceEaseOut,
    BounceEaseIn,
    BounceEaseInOut,
    BounceEaseOutIn,
    // The tenth family: 1 + 4 * 9 = 37, which makes BackEaseOutIn, the last, 40.
    BackEaseOut,
    BackEaseIn,
    BackEaseInOut,
    BackEaseOutIn,
};

// The argument's value is ignored; its type alone selects this overload. The view refers to a
// string literal and so stays valid for the whole run.
constexpr std::string_view EnumNames(Equations)
{
    // The names stand in enumerator order and must be changed together with the enum. The pieces
    // are joined into one literal, so the space that opens each later piece is needed: without it
    // the first two names would fuse into "LinearQuadEaseOut".
    return "Linear"
           " QuadEaseOut QuadEaseIn QuadEaseInOut QuadEaseOutIn"
           " ExpoEaseOut ExpoEaseIn ExpoEaseInOut ExpoEaseOutIn"
           " CubicEaseOut CubicEaseIn CubicEaseInOut CubicEaseOutIn"
           " QuartEaseOut QuartEaseIn QuartEaseInOut QuartEaseOutIn"
           " QuintEaseOut QuintEaseIn QuintEaseInOut QuintEaseOutIn"
           " CircEaseOut CircEaseIn CircEaseInOut CircEaseOutIn"
           " SineEaseOut SineEaseIn SineEaseInOut SineEaseOutIn"
           " ElasticEaseOut ElasticEaseIn ElasticEaseInOut ElasticEaseOutIn"
           " BounceEaseOut BounceEaseIn BounceEaseInOut BounceEaseOutIn"
           " BackEaseOut BackEaseIn BackEaseInOut BackEaseOutIn";
}

// Converts by number, not by name.
VEXO::Ease GetEaseFromEquation(Equations equation);

/// Numbers overshoot and go on beyond the duration; vectors never leave the segment from start to end.
float Interpol(VEXO::Ease ease, float time, float start, float change, float duration);
// Converts the equation and hands over to the overload above. Neither enum converts to the other
// implicitly, so a call cannot pick the wrong one.
float Interpol(Equations equation, float time, float start, float change, float duration);
// `change` is an offset, not the end point: start (1, 0, 0) with change (2, 0, 0) ends at (3, 0,
// 0).
engine::Vec3 Interpol(Equations equation, float time, engine::Vec3 start, engine::Vec3 change, float duration);

// The same names again, now as functions to call directly, without the enum or its numbering. They
// can share this namespace with the enumerators because `Equations` is a scoped enum, whose
// members need its name in front.
inline constexpr VEXO::EasingFunction Linear = VEXO::Easing::Linear;
// Only the spelling differs: the word "Ease" in the middle is dropped on the right-hand side. Each
// constant must keep its direction, since a swapped In and Out would still compile.
inline constexpr VEXO::EasingFunction QuadEaseOut = VEXO::Easing::QuadOut;
inline constexpr VEXO::EasingFunction QuadEaseIn = VEXO::Easing::QuadIn;
inline constexpr VEXO::EasingFunction QuadEaseInOut = VEXO::Easing::QuadInOut;
inline constexpr VEXO::EasingFunction QuadEaseOutIn = VEXO::Easing::QuadOutIn;
inline constexpr VEXO::EasingFunction ExpoEaseOut = VEXO::Easing::ExpoOut;
inline constexpr VEXO::EasingFunction ExpoEaseIn = VEXO::Easing::ExpoIn;
inline constexpr VEXO::EasingFunction ExpoEaseInOut = VEXO::Easing::ExpoInOut;
inline constexpr VEXO::EasingFunction ExpoEaseOutIn = VEXO::Easing::ExpoOutIn;
inline constexpr VEXO::EasingFunction CubicEaseOut = VEXO::Easing::CubicOut;
inline constexpr VEXO::EasingFunction CubicEaseIn = VEXO::Easing::CubicIn;
inline constexpr VEXO::EasingFunction CubicEaseInOut = VEXO::Easing::CubicInOut;
inline constexpr VEXO::EasingFunction CubicEaseOutIn = VEXO::Easing::CubicOutIn;
inline constexpr VEXO::EasingFunction QuartEaseOut = VEXO::Easing::QuartOut;
inline constexpr VEXO::EasingFunction QuartEaseIn = VEXO::Easing::QuartIn;
inline constexpr VEXO::EasingFunction QuartEaseInOut = VEXO::Easing::QuartInOut;
inline constexpr VEXO::EasingFunction QuartEaseOutIn = VEXO::Easing::QuartOutIn;
inline constexpr VEXO::EasingFunction QuintEaseOut = VEXO::Easing::QuintOut;
inline constexpr VEXO::EasingFunction QuintEaseIn = VEXO::Easing::QuintIn;
inline constexpr VEXO::EasingFunction QuintEaseInOut = VEXO::Easing::QuintInOut;
inline constexpr VEXO::EasingFunction QuintEaseOutIn = VEXO::Easing::QuintOutIn;
inline constexpr VEXO::EasingFunction CircEaseOut = VEXO::Easing::CircOut;
inline constexpr VEXO::EasingFunction CircEaseIn = VEXO::Easing::CircIn;
inline constexpr VEXO::EasingFunction CircEaseInOut = VEXO::Easing::CircInOut;
inline constexpr VEXO::EasingFunction CircEaseOutIn = VEXO::Easing::CircOutIn;
inline constexpr VEXO::EasingFunction SineEaseOut = VEXO::Easing::SineOut;
inline constexpr VEXO::EasingFunction SineEaseIn = VEXO::Easing::SineIn;
inline constexpr VEXO::EasingFunction SineEaseInOut = VEXO::Easing::SineInOut;
inline constexpr VEXO::EasingFunction SineEaseOutIn = VEXO::Easing::SineOutIn;
inline constexpr VEXO::EasingFunction ElasticEaseOut = VEXO::Easing::ElasticOut;
inline constexpr VEXO::EasingFunction ElasticEaseIn = VEXO::Easing::ElasticIn;
inline constexpr VEXO::EasingFunction ElasticEaseInOut = VEXO::Easing::ElasticInOut;
inline constexpr VEXO::EasingFunction ElasticEaseOutIn = VEXO::Easing::ElasticOutIn;
inline constexpr VEXO::EasingFunction BounceEaseOut = VEXO::Easing::BounceOut;
inline constexpr VEXO::EasingFunction BounceEaseIn = VEXO::Easing::BounceIn;
inline constexpr VEXO::EasingFunction BounceEaseInOut = VEXO::Easing::BounceInOut;
inline constexpr VEXO::EasingFunction BounceEaseOutIn = VEXO::Easing::BounceOutIn;
inline constexpr VEXO::EasingFunction BackEaseOut = VEXO::Easing::BackOut;
inline constexpr VEXO::EasingFunction BackEaseIn = VEXO::Easing::BackIn;
inline constexpr VEXO::EasingFunction BackEaseInOut = VEXO::Easing::BackInOut;
inline constexpr VEXO::EasingFunction BackEaseOutIn = VEXO::Easing::BackOutIn;

}  // namespace InterpolateFct
