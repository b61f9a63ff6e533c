#include "legacy/banks/LowerCase.h"

#include "engine/base/Text.h"

namespace {

/// Every `stride`th character of the range is a capital, whose small letter lies `offset` further on.
struct Capitals {
    int first;
    int last;
    int stride;
    int offset;
};

/// All of these, and their small letters, take two bytes.
constexpr Capitals BeyondAscii[] = {
    {U'À', U'Ö', 1, 32}, {U'Ø', U'Þ', 1, 32}, {U'Ā', U'Į', 2, 1},  {U'Ĳ', U'Ķ', 2, 1},
    {U'Ĺ', U'Ň', 2, 1},  {U'Ŋ', U'Ŷ', 2, 1},  {U'Ź', U'Ž', 2, 1},  {U'Ÿ', U'Ÿ', 1, -121},
    {U'Α', U'Ω', 1, 32}, {U'Ѐ', U'Џ', 1, 80}, {U'А', U'Я', 1, 32},
};

int SmallLetter(int character)
{
    for (const auto& [first, last, stride, offset] : BeyondAscii) {
        if (character >= first && character <= last && (character - first) % stride == 0) {
            return character + offset;
        }
    }
    return character;
}

}  // namespace

std::string LowerCaseName(std::string_view name)
{
    std::string text = engine::ToLower(name);
    for (std::size_t index = 0; index + 1 < text.size(); ++index) {
        char& lead = text[index];
        char& trail = text[index + 1];
        if ((lead & 0xE0) == 0xC0 && (trail & 0xC0) == 0x80) {
            const int small = SmallLetter((lead & 0x1F) << 6 | (trail & 0x3F));
            lead = static_cast<char>(0xC0 | small >> 6);
            trail = static_cast<char>(0x80 | (small & 0x3F));
        }
    }
    return text;
}
