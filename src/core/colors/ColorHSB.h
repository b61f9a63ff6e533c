// A colour as hue, saturation and brightness.
#pragma once

#include <string>

#include "core/Engine.h"

namespace VEXO {

struct ColorHSB {
    static constexpr float DegreesPerTurn = 360.0F;

    static ColorHSB FromColor(Color color);
    /// A hue above 1 gives black.
    static Color ToColor(const ColorHSB& color);
    /// The hue takes the shorter way round. Black and grey have none of their own, and take the other colour's.
    static ColorHSB Lerp(const ColorHSB& from, const ColorHSB& to, float factor);

    ColorHSB(float h, float s, float b, float a = 1.0F) : h(h), s(s), b(b), a(a) {}
    explicit ColorHSB(Color color) : ColorHSB(FromColor(color)) {}

    Color ToColor() const { return ToColor(*this); }
    std::string ToString() const;

    /// A fraction of a turn: 0 is red, 1/3 green and 2/3 blue.
    float h;
    float s;
    float b;
    float a;
};

}  // namespace VEXO
