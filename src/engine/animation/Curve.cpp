/*
 * Turns keyframes from content into numbers over time. `Decode` parses map names into times and
 * eases and sorts the keys; `Evaluate` folds the time into their range as the wrap mode asks and
 * leaves the search and the blend to `Sample`, which shapes its progress with `Eased`.
 */
#include "engine/animation/Curve.h"

#include "engine/base/Errors.h"
#include "engine/base/Text.h"

namespace engine {

float Eased(KeyEase ease, float progress)
{
    // Swings a tenth of the way past the key.
    constexpr float Tension = 1.70158F;
    const float left = 1.0F - progress;
    switch (ease) {
        case KeyEase::Smooth:
            return SmoothStep(0.0F, 1.0F, progress);
        case KeyEase::In:
            return progress * progress;
        case KeyEase::Out:
            return 1.0F - left * left;
        case KeyEase::Overshoot:
            // Passes 1 once `left` drops below about 0.63, and comes back to 1 at the end.
            return 1.0F - left * left * ((Tension + 1.0F) * left - Tension);
        case KeyEase::Step:
            // Stays 0 until the key is reached, so the old value holds up to it.
            return std::floor(progress);
        case KeyEase::Linear:
            break;
    }
    return progress;
}

KeyTime KeyTime::Parse(std::string_view text)
{
    const auto words = Split(Trim(text), ' ');
    const auto time = ParseNumber(words.front());
    if (!time || !std::isfinite(*time) || words.size() > 2) {
        throw FormatError(fmt::format("\"{}\" is not the time of a key", text));
    }
    return {static_cast<float>(*time), words.size() == 2 ? DecodeAs<KeyEase>(words[1]) : KeyEase::Smooth};
}

float Curve::Evaluate(float time) const
{
    if (keys.empty()) {
        return 0.0F;
    }
    const float start = keys.front().at.time;
    const float span = keys.back().at.time - start;
    // A zero span cannot be folded, so a lone key goes straight to `Sample`.
    if (span > 0.0F && wrap == CurveWrap::Loop) {
        time = start + Repeat(time - start, span);
    } else if (span > 0.0F && wrap == CurveWrap::PingPong) {
        // With keys from 0 to 2, time 3 gives 2 - |3 - 2| = 1, on the way back.
        time = start + span - std::abs(Repeat(time - start, 2.0F * span) - span);
    }
    return Sample(keys, time);
}

Value Codec<Curve>::Encode(const Curve& curve)
{
    Value::Map map;
    for (const auto& [at, value] : curve.keys) {
        map.emplace_back(fmt::format("{} {}", at.time, NameOf(at.ease)), value);
    }
    map.emplace_back("wrap", NameOf(curve.wrap));
    return map;
}

void Codec<Curve>::Decode(const Value& value, Curve& curve, const Reader&)
{
    curve = {};
    for (const auto& [name, entry] : value.AsMap()) {
        if (name == "wrap") {
            curve.wrap = DecodeAs<CurveWrap>(entry);
        } else {
            curve.keys.push_back({KeyTime::Parse(name), DecodeAs<float>(entry)});
        }
    }
    // Stable, so of two keys at one time the later written holds from then on, which makes a jump.
    std::ranges::stable_sort(curve.keys, {}, [](const auto& key) { return key.at.time; });
}

}  // namespace engine
