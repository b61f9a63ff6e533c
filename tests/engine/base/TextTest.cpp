#include <gtest/gtest.h>

#include "engine/base/Text.h"

using namespace engine;

namespace {

TEST(Text, TrimTakesEveryKindOfBlankFromTheEndsAndNothingElse)
{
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

}  // namespace
