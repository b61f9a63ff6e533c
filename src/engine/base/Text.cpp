#include "engine/base/Text.h"

#include <fmt/ranges.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <fstream>
#include <sstream>

namespace engine {
namespace {

template <class Number>
std::optional<Number> Parse(std::string_view text)
{
    if (text.starts_with('+') && !text.starts_with("+-")) {
        text.remove_prefix(1);
    }
    Number number{};
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, number);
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

std::string ToLower(std::string_view text)
{
    std::string lower(text);
    for (char& letter : lower) {
        if (letter >= 'A' && letter <= 'Z') {
            letter = static_cast<char>(letter - 'A' + 'a');
        }
    }
    return lower;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to)
{
    std::string result;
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
    if (!std::filesystem::is_regular_file(file, error)) {
        return std::nullopt;
    }
    const std::ifstream stream(file, std::ios::binary);
    if (!stream) {
        return std::nullopt;
    }
    std::ostringstream bytes;
    bytes << stream.rdbuf();
    return std::move(bytes).str();
}

}  // namespace engine
