/*
 * Picks an encoding by the mark at the start of the bytes. Wide text goes through `ReadUnits`,
 * which joins surrogate pairs into characters, and then `AppendUtf8`, which encodes them one by
 * one. Bytes without a wide mark are copied as they stand, less a UTF-8 mark.
 */
#include "legacy/downloads/DecodeText.h"

#include <vector>

namespace {

using namespace std::string_view_literals;

/// The mark is as long as one unit of its encoding.
struct WideEncoding {
    std::string_view mark;
    bool isBigEndian;
};

/// The longer marks come first, since one of them begins with a shorter one.
constexpr WideEncoding WideEncodings[] = {
    {"\xFF\xFE\0\0"sv, false}, {"\0\0\xFE\xFF"sv, true}, {"\xFF\xFE"sv, false}, {"\xFE\xFF"sv, true}};
constexpr std::string_view Utf8Mark = "\xEF\xBB\xBF";

constexpr char32_t HighSurrogates = 0xD800;
constexpr char32_t LowSurrogates = 0xDC00;
constexpr char32_t SurrogatesOfAKind = 0x400;
constexpr char32_t FirstOfAPair = 0x10000;
constexpr char32_t LastCharacter = 0x10FFFF;
constexpr char32_t Replacement = 0xFFFD;

bool IsAmong(char32_t surrogates, char32_t unit)
{
    return unit >= surrogates && unit < surrogates + SurrogatesOfAKind;
}

std::vector<char32_t> ReadUnits(std::string_view bytes, const WideEncoding& encoding)
{
    const std::size_t width = encoding.mark.size();
    std::vector<char32_t> units;
    // Starts behind the mark and takes whole units only: of 5 bytes of UTF-16, 2 are the mark, 2
    // make a unit and the last is left out.
    for (std::size_t start = width; start + width <= bytes.size(); start += width) {
        char32_t unit = 0;
        for (std::size_t byte = 0; byte < width; ++byte) {
            unit =
                unit << 8 | static_cast<unsigned char>(bytes[start + (encoding.isBigEndian ? byte : width - 1 - byte)]);
        }
        // The halves 0xD83D and 0xDE00 become 0x10000 + 0x3D * 0x400 + 0x200 = 0x1F600. A half
        // without its partner stays in the list, and `AppendUtf8` replaces it.
        if (IsAmong(LowSurrogates, unit) && !units.empty() && IsAmong(HighSurrogates, units.back())) {
            units.back() = FirstOfAPair + (units.back() - HighSurrogates) * SurrogatesOfAKind + (unit - LowSurrogates);
        } else {
            units.push_back(unit);
        }
    }
    return units;
}

void AppendUtf8(std::string& text, char32_t character)
{
    if (character > LastCharacter || IsAmong(HighSurrogates, character) || IsAmong(LowSurrogates, character)) {
        character = Replacement;
    }
    constexpr char32_t Leads[] = {0x00, 0xC0, 0xE0, 0xF0};
    // Counts the bytes after the lead byte, each of which carries 6 bits. 0xE9 needs one: the lead
    // is 0xC0 | 3 = 0xC3, and the other 0x80 | 0x29 = 0xA9.
    int trailing = (character >= 0x80) + (character >= 0x800) + (character >= FirstOfAPair);
    text += static_cast<char>(Leads[trailing] | character >> 6 * trailing);
    while (trailing-- > 0) {
        text += static_cast<char>(0x80 | (character >> 6 * trailing & 0x3F));
    }
}

}  // namespace

std::string DecodeText(std::string_view bytes)
{
    for (const WideEncoding& encoding : WideEncodings) {
        if (bytes.starts_with(encoding.mark)) {
            std::string text;
            for (const char32_t character : ReadUnits(bytes, encoding)) {
                AppendUtf8(text, character);
            }
            return text;
        }
    }
    return std::string(bytes.substr(bytes.starts_with(Utf8Mark) ? Utf8Mark.size() : 0));
}
