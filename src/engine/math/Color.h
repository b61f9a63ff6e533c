#pragma once

namespace engine {

/// A colour with channels from 0 to 1, not premultiplied. Content writes "#RRGGBB", "#RRGGBBAA" or [r, g, b, a].
struct Color {
    float r = 0.0F;
    float g = 0.0F;
    float b = 0.0F;
    float a = 1.0F;

    static constexpr Color White() { return {1.0F, 1.0F, 1.0F}; }
    static constexpr Color Black() { return {}; }
    static constexpr Color Clear() { return {0.0F, 0.0F, 0.0F, 0.0F}; }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    constexpr Color operator+(Color other) const { return {r + other.r, g + other.g, b + other.b, a + other.a}; }
    constexpr Color operator-(Color other) const { return {r - other.r, g - other.g, b - other.b, a - other.a}; }
    constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    constexpr Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
    bool operator==(const Color&) const = default;
};

}  // namespace engine
