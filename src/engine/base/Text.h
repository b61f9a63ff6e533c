// Text helpers. None depends on the C locale.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The pieces between separators, empty ones included: an empty text is one empty piece.
std::vector<std::string> Split(std::string_view text, char separator);
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);
/// Without the white space at its ends: ASCII's, every other that Unicode has, such as the no-break and the ideographic
/// space, and the zero-width space and byte-order mark that a pasted text may bring.
std::string_view Trim(std::string_view text);
/// Reads the UTF-8 character at `offset` and moves past it; a malformed one reads as U+FFFD.
char32_t ReadCharacter(std::string_view text, std::size_t& offset);
/// Whether the character draws nothing and takes no room in any font, as Unicode says of the soft hyphen, the word
/// joiner or the Hangul filler. A font that lacks one would show a box.
bool IsIgnorable(char32_t character);
/// Whether the character draws nothing in any font: an ignorable one, a control, a space, or the blank Braille pattern.
bool IsInvisible(char32_t character);
/// Whether any character of the text draws something.
bool HasVisibleCharacter(std::string_view text);
/// Changes ASCII letters only.
std::string ToLower(std::string_view text);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

/// The number that the whole text spells, if it does.
std::optional<std::int64_t> ParseInteger(std::string_view text);
std::optional<double> ParseNumber(std::string_view text);

/// The bytes of a regular file, or nothing when it cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& file);

}  // namespace engine
