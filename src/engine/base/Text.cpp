/*
 * Splits, trims, replaces, parses and classifies text without asking the locale. Texts are handled
 * as bytes, and ReadCharacter is where UTF-8 is decoded; the search for a visible character feeds
 * its results to range tables. Parsing and file reading report failure as an empty optional. Trim
 * returns a view into its argument, so the caller must keep that text alive.
 */
#include "engine/base/Text.h"

#include <fmt/ranges.h>

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <fstream>
#include <span>
#include <sstream>

namespace engine {
namespace {

template <class Number>
std::optional<Number> Parse(std::string_view text)
{
    // from_chars accepts no leading plus, so one is dropped. In "+-5" it stays, so that the text
    // is refused instead of reading as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) {
        text.remove_prefix(1);
    }
    Number number{};
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, number);
    // The number must reach the end of the text: "12a" stops at the 'a' and gives nothing. Empty
    // text and numbers out of range fail through `ec`.
    return result.ec == std::errc() && result.ptr == end ? std::optional(number) : std::nullopt;
}

}  // namespace

std::vector<std::string> Split(std::string_view text, char separator)
{
    std::vector<std::string> pieces;
    for (auto end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
        pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    // What follows the last separator is a piece too, even when empty: "a,,b" gives "a", "", "b",
    // and "a," gives "a", "".
    pieces.emplace_back(text);
    return pieces;
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator)
{
    return fmt::format("{}", fmt::join(pieces, separator));
}

std::string_view Trim(std::string_view text)
{
    // In UTF-8 no character begins or ends with the bytes of another, so a blank can be matched as bytes.
    constexpr std::array<std::string_view, 27> Blanks = {
        " ",      "\t",     "\n",     "\v",     "\f",     "\r",     "\u0085", "\u00A0", "\u1680",
        "\u2000", "\u2001", "\u2002", "\u2003", "\u2004", "\u2005", "\u2006", "\u2007", "\u2008",
        "\u2009", "\u200A", "\u200B", "\u2028", "\u2029", "\u202F", "\u205F", "\u3000", "\uFEFF"};
    const auto leading = [&text](std::string_view blank) { return text.starts_with(blank); };
    const auto trailing = [&text](std::string_view blank) { return text.ends_with(blank); };
    // Removes one whole blank per round, which may be several bytes, and searches the list again.
    // No blank is empty, so an emptied text matches none and the loop ends.
    for (auto blank = std::ranges::find_if(Blanks, leading); blank != Blanks.end();
         blank = std::ranges::find_if(Blanks, leading)) {
        text.remove_prefix(blank->size());
    }
    for (auto blank = std::ranges::find_if(Blanks, trailing); blank != Blanks.end();
         blank = std::ranges::find_if(Blanks, trailing)) {
        text.remove_suffix(blank->size());
    }
    return text;
}

// `offset` must be less than the text's size. At least one byte is consumed, even from malformed
// text, so a caller's loop always moves on.
char32_t ReadCharacter(std::string_view text, std::size_t& offset)
{
    constexpr char32_t ReplacementCharacter = 0xFFFD;
    constexpr int LongestSequence = 4;
    const auto lead = static_cast<unsigned char>(text[offset++]);
    // The leading one bits of the first byte give the sequence's length: none for ASCII, two to
    // four for longer sequences. A single one marks a continuation byte, which cannot begin a
    // character.
    const int length = std::countl_one(lead);
    if (length == 0) {
        return lead;
    }
    if (length == 1 || length > LongestSequence) {
        return ReplacementCharacter;
    }
    // Keeps the payload bits of the first byte; each later byte adds six. For the bytes C3 A9 the
    // length is 2, C3 & 1F is 3, and 3 << 6 | 29 gives U+00E9.
    char32_t character = lead & (0x7FU >> length);
    for (int index = 1; index < length; ++index) {
        // The byte that does not fit is left unread, to begin the next character: C3 41 reads as
        // U+FFFD and then 'A'.
        if (offset == text.size() || std::countl_one(static_cast<unsigned char>(text[offset])) != 1) {
            return ReplacementCharacter;
        }
        character = character << 6U | (text[offset++] & 0x3FU);
    }
    return character;
}

namespace {

using Ranges = std::span<const std::pair<char32_t, char32_t>>;

bool IsIn(Ranges ranges, char32_t character)
{
    // Both ends belong to a range, so a single character is a pair of equal ends.
    return std::ranges::any_of(
        ranges, [character](const auto& range) { return character >= range.first && character <= range.second; });
}

/// Unicode's default-ignorable characters.
constexpr std::array<std::pair<char32_t, char32_t>, 17> Ignorables = {{
    {0x00AD, 0x00AD},
    {0x034F, 0x034F},
    {0x061C, 0x061C},
    {0x115F, 0x1160},
    {0x17B4, 0x17B5},
    {0x180B, 0x180F},
    {0x200B, 0x200F},
    {0x202A, 0x202E},
    {0x2060, 0x206F},
    {0x3164, 0x3164},
    {0xFE00, 0xFE0F},
    {0xFEFF, 0xFEFF},
    {0xFFA0, 0xFFA0},
    {0xFFF0, 0xFFF8},
    {0x1BCA0, 0x1BCA3},
    {0x1D173, 0x1D17A},
    {0xE0000, 0xE0FFF},
}};

/// The controls and Unicode's spaces, which take room but draw nothing; and the blank Braille pattern, which is
/// neither but draws nothing either.
constexpr std::array<std::pair<char32_t, char32_t>, 9> Blanks = {{
    {0x0000, 0x0020},
    {0x007F, 0x00A0},
    {0x1680, 0x1680},
    {0x2000, 0x200A},
    {0x2028, 0x2029},
    {0x202F, 0x202F},
    {0x205F, 0x205F},
    {0x2800, 0x2800},
    {0x3000, 0x3000},
}};

}  // namespace

bool IsIgnorable(char32_t character)
{
    return IsIn(Ignorables, character);
}

bool IsInvisible(char32_t character)
{
    return IsIn(Blanks, character) || IsIgnorable(character);
}

bool HasVisibleCharacter(std::string_view text)
{
    for (std::size_t offset = 0; offset < text.size();) {
        // A malformed sequence counts as visible, because U+FFFD is in neither table.
        if (!IsInvisible(ReadCharacter(text, offset))) {
            return true;
        }
    }
    return false;
}

std::string ToLower(std::string_view text)
{
    std::string lower(text);
    for (char& letter : lower) {
        // The bytes of longer UTF-8 characters are all outside this range, so they pass through
        // unchanged.
        if (letter >= 'A' && letter <= 'Z') {
            letter = static_cast<char>(letter - 'A' + 'a');
        }
    }
    return lower;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to)
{
    std::string result;
    // An empty `from` would be found at 0 forever, so it leaves the text as it is. Replacements
    // are not searched again: "a" to "aa" turns "aba" into "aabaa".
    for (auto at = text.find(from); !from.empty() && at != std::string_view::npos; at = text.find(from)) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

std::optional<std::int64_t> ParseInteger(std::string_view text)
{
    return Parse<std::int64_t>(text);
}

std::optional<double> ParseNumber(std::string_view text)
{
    return Parse<double>(text);
}

std::optional<std::string> ReadFile(const std::filesystem::path& file)
{
    std::error_code error;
    // With an error code, a missing file or a failed query gives nothing instead of throwing.
    // Directories are refused here too, as opening one as a stream may succeed.
    if (!std::filesystem::is_regular_file(file, error)) {
        return std::nullopt;
    }
    const std::ifstream stream(file, std::ios::binary);
    if (!stream) {
        return std::nullopt;
    }
    std::ostringstream bytes;
    // An empty file inserts nothing and sets the fail bit of `bytes`, but the result is still an
    // empty string, not an empty optional.
    bytes << stream.rdbuf();
    return std::move(bytes).str();
}

}  // namespace engine
