#include "engine/graphics/TextLayout.h"

#include "engine/base/Text.h"

namespace engine {
namespace {

/// Keeps a text on one line in a box that was sized by measuring it.
constexpr float FitTolerance = 1.001F;
constexpr float ShrinkStep = 0.95F;

/// The characters with their advances at a font size of 1.
std::vector<PlacedCharacter> Shape(std::string_view text, const Font& font)
{
    std::vector<PlacedCharacter> characters;
    for (std::size_t offset = 0; offset < text.size();) {
        PlacedCharacter placed{.offset = offset};
        placed.character = ReadCharacter(text, offset);
        if (placed.character >= U' ') {
            placed.advance = font.GetGlyph(placed.character).advance;
            if (!characters.empty() && characters.back().character >= U' ') {
                characters.back().advance += font.Kerning(characters.back().character, placed.character);
            }
        }
        characters.push_back(placed);
    }
    return characters;
}

struct Line {
    /// One beyond its last character.
    std::size_t end = 0;
    /// Without the spaces at its end.
    float width = 0.0F;
    bool splitsWord = false;
};

/// French sets a space before these, which must not send them to the next line alone.
bool ClingsToWordBefore(char32_t character)
{
    return std::u32string_view(U"!?:;»").find(character) != std::u32string_view::npos;
}

/// The letters of a word on one side of a hyphen, up to a blank, a line end or another hyphen.
std::size_t WordPartLength(const std::vector<PlacedCharacter>& characters, std::size_t from, int step)
{
    std::size_t length = 0;
    for (auto index = static_cast<std::ptrdiff_t>(from);
         index >= 0 && index < std::ssize(characters) && characters[index].character > U' ' &&
         characters[index].character != U'-';
         index += step) {
        ++length;
    }
    return length;
}

/// A hyphen may end a line only between two parts that each read as a word, so that "e-mail" or "L-shaped" stay
/// whole and "par-dessus" may still part.
bool MayBreakAfterHyphen(const std::vector<PlacedCharacter>& characters, std::size_t hyphen)
{
    constexpr std::size_t ShortestPart = 3;
    return hyphen > 0 && WordPartLength(characters, hyphen - 1, -1) >= ShortestPart &&
           WordPartLength(characters, hyphen + 1, 1) >= ShortestPart;
}

Line NextLine(const std::vector<PlacedCharacter>& characters, std::size_t first, float greatestWidth)
{
    Line line{first};
    std::optional<Line> lastBreak;
    float pen = 0.0F;
    for (; line.end < characters.size(); ++line.end) {
        const auto [character, offset, position, advance] = characters[line.end];
        if (character == U'\n') {
            return {line.end + 1, line.width};
        }
        pen += advance;
        if (character == U' ') {
            continue;
        }
        if (line.width > 0.0F) {
            const char32_t previous = characters[line.end - 1].character;
            if ((previous == U' ' && !ClingsToWordBefore(character)) ||
                (previous == U'-' && MayBreakAfterHyphen(characters, line.end - 1))) {
                lastBreak = line;
            }
            if (pen > greatestWidth * FitTolerance) {
                return lastBreak.value_or(Line{line.end, line.width, true});
            }
        }
        line.width = pen;
    }
    return line;
}

/// The lines of a text at one font size.
struct Paragraph {
    Paragraph(const std::vector<PlacedCharacter>& characters, const TextStyle& style, float fontSize, float boxWidth)
        : fontSize(fontSize), pitch(fontSize * TextLayout::LineHeight * style.lineSpacing)
    {
        const float greatestWidth =
            style.wrap && boxWidth > 0.0F ? boxWidth / fontSize : std::numeric_limits<float>::infinity();
        do {
            lines.push_back(NextLine(characters, lines.empty() ? 0 : lines.back().end, greatestWidth));
            size.x = std::max(size.x, lines.back().width * fontSize);
        } while (lines.back().end < characters.size());
        if (!characters.empty() && characters.back().character == U'\n') {
            lines.push_back({characters.size()});
        }
        size.y = fontSize * TextLayout::LineHeight + pitch * static_cast<float>(lines.size() - 1);
    }

    bool FitsIn(Vec2 box) const
    {
        return size.x <= box.x * FitTolerance && size.y <= box.y * FitTolerance &&
               std::ranges::none_of(lines, &Line::splitsWord);
    }

    float fontSize;
    float pitch;
    Vec2 size;
    std::vector<Line> lines;
};

/// Where the anchor lies in a box, as fractions from its lower left.
Vec2 AnchorPoint(TextAnchor anchor)
{
    constexpr int PerRow = 3;
    const int index = static_cast<int>(anchor);
    return Vec2(index % PerRow, PerRow - 1 - index / PerRow) * 0.5F;
}

}  // namespace

TextLayout LayOutText(std::string_view text, const TextStyle& style, Rect box)
{
    TextLayout layout{.font = style.font ? style.font : Font::Regular()};
    layout.characters = Shape(text, *layout.font);

    Paragraph paragraph(layout.characters, style, style.size, box.width);
    const bool mayShrink = style.minSize > 0.0F && box.width > 0.0F;
    while (mayShrink && paragraph.fontSize > style.minSize && !paragraph.FitsIn(box.Size())) {
        const float smaller = std::max(style.minSize, paragraph.fontSize * ShrinkStep);
        paragraph = Paragraph(layout.characters, style, smaller, box.width);
    }

    const Vec2 anchor = AnchorPoint(style.alignment);
    const Vec2 corner = box.Min() + (box.Size() - paragraph.size) * anchor;
    layout.bounds = {corner.x, corner.y, paragraph.size.x, paragraph.size.y};
    layout.fontSize = paragraph.fontSize;
    layout.lineCount = static_cast<int>(paragraph.lines.size());

    Vec2 pen(0.0F, layout.bounds.Max().y - (TextLayout::LineHeight - TextLayout::Baseline) * layout.fontSize);
    std::size_t index = 0;
    for (const Line& line : paragraph.lines) {
        pen.x = box.x + (box.width - line.width * layout.fontSize) * anchor.x;
        for (; index < line.end; ++index) {
            PlacedCharacter& placed = layout.characters[index];
            placed.pen = pen;
            placed.advance *= layout.fontSize;
            pen.x += placed.advance;
        }
        pen.y -= paragraph.pitch;
    }
    return layout;
}

Vec2 MeasureText(std::string_view text, const TextStyle& style, float width)
{
    const Asset<Font> font = style.font ? style.font : Font::Regular();
    return Paragraph(Shape(text, *font), style, style.size, width).size;
}

}  // namespace engine
