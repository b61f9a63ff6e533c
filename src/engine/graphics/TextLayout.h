// Breaking a UTF-8 text into lines and placing its glyphs. All lengths are in the caller's units, y up.
#pragma once

#include <string_view>
#include <vector>

#include "engine/graphics/Font.h"

namespace engine {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};
constexpr std::string_view EnumNames(TextAnchor)
{
    return "UpperLeft UpperCenter UpperRight MiddleLeft MiddleCenter MiddleRight LowerLeft LowerCenter LowerRight";
}

struct TextStyle {
    /// Null is the regular font.
    Asset<Font> font;
    float size = 32.0F;
    /// When above 0, a text that does not fit its box shrinks, but no further than to this size.
    float minSize = 0.0F;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    bool wrap = true;
    float lineSpacing = 1.0F;

    bool operator==(const TextStyle&) const = default;
};

struct PlacedCharacter {
    char32_t character = 0;
    /// Where it starts in the text, in bytes.
    std::size_t offset = 0;
    /// The left end of its stretch of the baseline.
    Vec2 pen;
    float advance = 0.0F;
};

struct TextLayout {
    /// The height of a line, and the height of the baseline within it, as fractions of the font size.
    static constexpr float LineHeight = 1.2F;
    static constexpr float Baseline = 0.26F;

    Asset<Font> font;
    /// After shrinking.
    float fontSize = 0.0F;
    /// Every character, blanks and line feeds included.
    std::vector<PlacedCharacter> characters;
    /// Around all lines; an empty text has one line of no width.
    Rect bounds;
    int lineCount = 0;
};

/// A text that is too large overflows the box, away from its anchor. A box of no width neither wraps nor shrinks.
TextLayout LayOutText(std::string_view text, const TextStyle& style, Rect box);

/// The size that the text takes at the style's full size, wrapped at `width` when that is above 0 and the style wraps.
Vec2 MeasureText(std::string_view text, const TextStyle& style, float width = 0.0F);

}  // namespace engine
