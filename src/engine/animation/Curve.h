// Values that change along keyframes.
#pragma once

#include <algorithm>
#include <string_view>
#include <vector>

#include "engine/reflection/Codec.h"

namespace engine {

/// How a value travels from the previous key to this one.
enum class KeyEase { Smooth, Linear, In, Out, Overshoot, Step };
constexpr std::string_view EnumNames(KeyEase)
{
    return "Smooth Linear In Out Overshoot Step";
}

/// The share of the way that is done after `progress`, from 0 to 1, of the time.
float Eased(KeyEase ease, float progress);

struct KeyTime {
    /// Reads "0.5" or "0.5 Out". Throws `FormatError`.
    static KeyTime Parse(std::string_view text);

    float time = 0.0F;
    KeyEase ease = KeyEase::Smooth;
};

template <class T>
struct Keyframe {
    KeyTime at;
    T value;
};

/// The keys are in order of time, and there is at least one. Outside them the nearest holds.
template <class T>
T Sample(const std::vector<Keyframe<T>>& keys, float time)
{
    const auto next = std::ranges::find_if(keys, [time](const Keyframe<T>& key) { return key.at.time > time; });
    if (next == keys.begin()) {
        return next->value;
    }
    const Keyframe<T>& last = *(next - 1);
    if (next == keys.end()) {
        return last.value;
    }
    const float progress = (time - last.at.time) / (next->at.time - last.at.time);
    return LerpUnclamped(last.value, next->value, Eased(next->at.ease, progress));
}

/// What a curve does outside its keys.
enum class CurveWrap { Clamp, Loop, PingPong };
constexpr std::string_view EnumNames(CurveWrap)
{
    return "Clamp Loop PingPong";
}

/// In content: `{ 0: 0, 0.5 Out: 1.2, 1: 1, wrap: Loop }`.
struct Curve {
    /// 0 for a curve without keys.
    float Evaluate(float time) const;

    /// In order of time.
    std::vector<Keyframe<float>> keys;
    CurveWrap wrap = CurveWrap::Clamp;
};

template <>
struct Codec<Curve> {
    static Value Encode(const Curve& curve);
    static void Decode(const Value& value, Curve& curve, const Reader& reader);
};

}  // namespace engine
