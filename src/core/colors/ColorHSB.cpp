/*
 * Converts between RGB and hue, saturation and brightness, and blends two colours in that space.
 * Both conversions cut the hue circle into six sectors, with red at 0, green at 2 and blue at 4.
 * `Lerp` relies on `FromColor` giving black a brightness of 0 and grey a saturation of 0 to tell
 * which colours lack a hue.
 */
#include "core/colors/ColorHSB.h"

#include <fmt/format.h>

namespace VEXO {
namespace {

/// From red through yellow, green, cyan, blue and magenta.
constexpr float Sectors = 6.0F;

float BlendHues(float from, float to, float factor)
{
    // The way forward, from 0 up to 1. More than half a turn is shorter backwards: from 0.1 to 0.9
    // it is 0.8, which becomes -0.2.
    float way = Repeat(to - from, 1.0F);
    if (way > 0.5F) {
        way -= 1.0F;
    }
    const float hue = from + way * Clamp01(factor);
    return hue < 0.0F || hue > 1.0F ? Repeat(hue, 1.0F) : hue;
}

}  // namespace

ColorHSB ColorHSB::FromColor(Color color)
{
    const float max = std::max({color.r, color.g, color.b});
    // Black leaves early, since the saturation below divides by `max`.
    if (max <= 0.0F) {
        return {0.0F, 0.0F, 0.0F, color.a};
    }
    const float spread = max - std::min({color.r, color.g, color.b});
    float sector = 0.0F;
    if (spread > 0.0F) {
        if (color.g == max) {
            sector = (color.b - color.r) / spread + 2.0F;
        } else if (color.b == max) {
            sector = (color.r - color.g) / spread + 4.0F;
        } else {
            // With red on top and more blue than green the quotient is negative, and a whole turn
            // lifts it: (1, 0, 0.5) gives -0.5 + 6 = 5.5.
            sector = (color.g - color.b) / spread + (color.b > color.g ? Sectors : 0.0F);
        }
    }
    return {sector / Sectors, spread / max, max, color.a};
}

Color ColorHSB::ToColor(const ColorHSB& color)
{
    if (color.s != 0.0F && color.h > 1.0F) {
        return Color::Black().WithAlpha(color.a);
    }
    const float sector = color.h * Sectors;
    const float spread = color.b * color.s;
    const auto channel = [&](float share) { return Clamp01(color.b - spread + spread * share); };
    // A channel is full within one sector of its own hue, and fades out over the next.
    const auto near = [sector](float own) { return Clamp01(2.0F - std::abs(sector - own)); };
    if (sector < 0.0F) {
        return {channel(1.0F), channel(sector), channel(0.0F), color.a};
    }
    // Red sits at both ends of the circle, so it adds two peaks. Sector 0.5 gives shares of 1, 0.5
    // and 0, an orange.
    return {channel(near(0.0F) + near(Sectors)), channel(near(2.0F)), channel(near(4.0F)), color.a};
}

ColorHSB ColorHSB::Lerp(const ColorHSB& from, const ColorHSB& to, float factor)
{
    // If either colour is black, hue and saturation come whole from the other, and only brightness
    // and alpha blend.
    ColorHSB blend = from.b == 0.0F ? to : from;
    if (from.b != 0.0F && to.b != 0.0F) {
        blend.s = engine::Lerp(from.s, to.s, factor);
        if (from.s == 0.0F) {
            blend.h = to.h;
        } else if (to.s != 0.0F) {
            blend.h = BlendHues(from.h, to.h, factor);
        }
    }
    blend.b = engine::Lerp(from.b, to.b, factor);
    blend.a = engine::Lerp(from.a, to.a, factor);
    return blend;
}

std::string ColorHSB::ToString() const
{
    return fmt::format("H:{} S:{} B:{}", h, s, b);
}

}  // namespace VEXO
