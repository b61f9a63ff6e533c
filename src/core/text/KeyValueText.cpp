#include "core/text/KeyValueText.h"

#include <unordered_set>

#include "core/Engine.h"
#include "engine/base/Text.h"

namespace VEXO::KeyValueText {

std::string CleanXlsmFileContent(std::string_view content)
{
    constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
    if (content.starts_with(ByteOrderMark)) {
        content.remove_prefix(ByteOrderMark.size());
    }
    // A lone opening quote is plain text.
    if (const auto closing = content.rfind('"'); content.starts_with('"') && closing > 0) {
        content = content.substr(1, closing - 1);
    }
    return ReplaceAll(content, "\"\"", "\"");
}

std::optional<Entry> SplitLine(std::string_view line)
{
    const auto equals = line.find('=');
    if (equals == std::string_view::npos) {
        return std::nullopt;
    }
    return Entry(line.substr(0, equals), ReplaceAll(line.substr(equals + 1), "\\n", "\n"));
}

std::vector<Entry> ParseLines(std::string_view text)
{
    std::vector<Entry> entries;
    std::unordered_set<std::string> keys;
    // A CRLF becomes a line end and a blank line, which is skipped.
    for (const std::string& line : Split(ReplaceAll(text, "\r", "\n"), '\n')) {
        if (Trim(line).empty() || line.starts_with('#') || line.starts_with("//")) {
            continue;
        }
        if (auto entry = SplitLine(line); !entry) {
            Log::Info("Failed to parse <" + line + ">");
        } else if (!keys.insert(entry->first).second) {
            Log::Info("Key already in dictionnary : " + entry->first);
        } else {
            entries.push_back(std::move(*entry));
        }
    }
    return entries;
}

std::vector<Entry> Parse(std::string_view content)
{
    return ParseLines(CleanXlsmFileContent(content));
}

}  // namespace VEXO::KeyValueText
