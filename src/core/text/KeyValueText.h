// Texts of "key=value" lines, as translators deliver them.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace VEXO::KeyValueText {

using Entry = std::pair<std::string, std::string>;

/// Undoes what a spreadsheet does to a cell that holds the whole file: the quotes around it, and the doubling of those
/// inside. Also drops a byte-order mark.
std::string CleanXlsmFileContent(std::string_view content);

/// Splits at the first "=" without trimming; "\n" in the value becomes a line feed. Nothing for a line without "=".
std::optional<Entry> SplitLine(std::string_view line);

/// The entries in file order. Blank lines and those that begin with "#" or "//" are skipped; so are, with a log line,
/// malformed ones and repeated keys.
std::vector<Entry> ParseLines(std::string_view text);
/// The same after `CleanXlsmFileContent`.
std::vector<Entry> Parse(std::string_view content);

}  // namespace VEXO::KeyValueText
