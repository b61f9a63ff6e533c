// The kinds of eased motion.
#pragma once

#include <cstdint>
#include <string_view>

namespace VEXO {

/// Content may store these by number, so the order is fixed.
enum class Ease : std::int32_t {
    // Has the value 0. After it each family takes four values in the order Out, In, InOut, OutIn,
    // so `QuadOut` is 1, `ExpoOut` is 5 and `BackOutIn` is 40.
    Linear,
    QuadOut,
    QuadIn,
    // InOut is slow at both ends, OutIn in the middle.
    QuadInOut,
    QuadOutIn,
    ExpoOut,
    ExpoIn,
    ExpoInOut,
    ExpoOutIn,
    CubicOut,
    CubicIn,
    CubicInOut,
    CubicOutIn,
    QuartOut,
    QuartIn,
    QuartInOut,
    QuartOutIn,
    QuintOut,
    QuintIn,
    QuintInOut,
    QuintOutIn,
    CircOut,
    CircIn,
    CircInOut,
    CircOutIn,
    SineOut,
    SineIn,
    SineInOut,
    SineOutIn,
    ElasticOut,
    ElasticIn,
    ElasticInOut,
    ElasticOutIn,
    BounceOut,
    BounceIn,
    BounceInOut,
    BounceOutIn,
    BackOut,
    BackIn,
    BackInOut,
    BackOutIn,
};

// The names follow the order of the enumerators, so a change to one list needs the same change in
// the other. The literals join into one string, and the space that opens each later line keeps
// `Linear` and `QuadOut` apart.
constexpr std::string_view EnumNames(Ease)
{
    return "Linear"
           " QuadOut QuadIn QuadInOut QuadOutIn"
           " ExpoOut ExpoIn ExpoInOut ExpoOutIn"
           " CubicOut CubicIn CubicInOut CubicOutIn"
           " QuartOut QuartIn QuartInOut QuartOutIn"
           " QuintOut QuintIn QuintInOut QuintOutIn"
           " CircOut CircIn CircInOut CircOutIn"
           " SineOut SineIn SineInOut SineOutIn"
           " ElasticOut ElasticIn ElasticInOut ElasticOutIn"
           " BounceOut BounceIn BounceInOut BounceOutIn"
           " BackOut BackIn BackInOut BackOutIn";
}

}  // namespace VEXO
