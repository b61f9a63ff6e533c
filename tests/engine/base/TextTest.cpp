/*
 * Checks two helpers that judge UTF-8 text by whole characters instead of bytes: Trim, which cuts
 * blanks from both ends, and HasVisibleCharacter, which tells whether anything would be drawn.
 */
#include <gtest/gtest.h>

#include "engine/base/Text.h"

using namespace engine;

namespace {

TEST(Text, TrimTakesEveryKindOfBlankFromTheEndsAndNothingElse)
{
    // U+00C5 ends in the byte 85, as the blanks U+0085 and U+2005 do, so a trim that went byte by
    // byte would cut the letter in half. A lone A0 is the tail of a no-break space without its
    // first byte, and stays.
    const struct {
        const char* why;
        std::string_view text;
        std::string_view trimmed;
    } cases[] = {
        {"ASCII blanks", " \t Ada \r\n", "Ada"},
        {"only blanks", "   ", ""},
        {"a no-break and an ideographic space", "\u00A0Zoé\u3000", "Zoé"},
        {"a narrow no-break space before a sign", "Oui\u202F!\u202F", "Oui\u202F!"},
        {"a pasted byte-order mark and zero-width space", "\uFEFF\u200BVäinö\u200B", "Väinö"},
        {"blanks inside stay", "Ada  Lee", "Ada  Lee"},
        {"letters that share a blank's last byte", "\u00C5se\u00C5", "\u00C5se\u00C5"},
        {"a lone continuation byte", "\xA0", "\xA0"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Trim(c.text), c.trimmed) << c.why;
    }
}

// A name of characters that draw nothing would make a card without a name, or one of boxes.
TEST(Text, TellsATextThatDrawsSomethingFromOneThatDrawsNothing)
{
    // One visible character among invisible ones is enough. The tag and U+1D49C lie beyond U+FFFF
    // and take four bytes each.
    const struct {
        const char* why;
        std::string_view text;
        bool visible;
    } cases[] = {
        {"empty", "", false},
        {"blanks", " \u00A0\u3000\t", false},
        {"a word joiner, a zero-width joiner and a soft hyphen", "\u2060\u200D\u00AD", false},
        {"the blank Braille pattern and the Hangul filler", "\u2800\u3164", false},
        {"a variation selector and a tag", "\uFE0F\U000E0041", false},
        {"a letter among them", "\u2060\u00ADA\u200D", true},
        {"a name with an accent", "Zoé", true},
        {"a letter beyond the first plane", "\U0001D49C", true},
        {"a malformed byte, which shows as a box", "\xA0", true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(HasVisibleCharacter(c.text), c.visible) << c.why;
    }
}

}  // namespace
