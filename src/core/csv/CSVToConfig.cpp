/*
 * Prepares CSV text and fills configuration records from it. `SplitHeader` separates the attribute
 * names from the data lines, `SplitCells` cuts a line into values, and `Fill` pairs the two by
 * position. `CleanCSVFile` is a separate step that none of these call, so a caller with quoted
 * decimals has to run it first.
 */
#include "core/csv/CSVToConfig.h"

#include "engine/base/Text.h"
#include "legacy/config/IConfigExtensions.h"

namespace VEXO::AppUtils {
namespace {

constexpr std::string_view CellSeparators = ",;";

}  // namespace

std::string ChangeCommaInFloatOfCSVFile(const std::string& text)
{
    std::string changed = text;
    for (std::size_t open = text.find('"'); open != std::string::npos;) {
        const std::size_t close = text.find('"', open + 1);
        if (close == std::string::npos) {
            // A quote without a partner ends the work, but the pairs before it stay converted.
            Log::Info(" Quote Parity Error in " + text);
            break;
        }
        // Searching `text` while editing `changed` works because a replacement keeps the length.
        // Without a comma `find` gives `npos`, which is never below `close`.
        if (const std::size_t comma = text.find(',', open); comma < close) {
            changed[comma] = '.';
        }
        open = text.find('"', close + 1);
    }
    return changed;
}

std::string CleanCSVFile(std::string_view text)
{
    // The quotes must go last, as they mark which commas are decimal: `"1,5";2` becomes `1.5;2`.
    return ReplaceAll(ChangeCommaInFloatOfCSVFile(ReplaceAll(text, " ", "")), "\"", "");
}

namespace detail {

CSVTable SplitHeader(std::string_view text)
{
    CSVTable table{{}, SplitLines(text)};
    if (table.lines.empty()) {
        return table;
    }
    table.names = SplitText(table.lines.front(), CellSeparators);
    table.lines.erase(table.lines.begin());
    for (std::string& line : table.lines) {
        // `;;a;b` becomes `a;b`. A line made up only of separators is left as it is.
        if (const std::size_t first = line.find_first_not_of(CellSeparators); first != std::string::npos) {
            line.erase(0, first);
        }
    }
    return table;
}

std::vector<std::string> SplitLines(std::string_view text)
{
    return SplitText(text, "\r\n");
}

CSVRow SplitCells(const std::string& line)
{
    // Empty cells have to survive, or later values would slide under the wrong names.
    return SplitText(line, SplitOptions::None, CellSeparators);
}

void Fill(IConfig& config, const CSVRow& names, const CSVRow& values)
{
    // `values.size()` is also the index of the first name without a value. Past this test, both
    // lists can be indexed by `column`.
    if (values.size() < names.size()) {
        throw ArgumentOutOfRangeError("No value for " + names[values.size()] + " in the row: " + Join(values, ";"));
    }
    Value::Map pairs;
    for (std::size_t column = 0; column < names.size(); ++column) {
        pairs.emplace_back(names[column], values[column].empty() ? Value() : Value(values[column]));
    }
    IConfigExtensions::SetAttributes_LL(config, pairs);
}

}  // namespace detail
}  // namespace VEXO::AppUtils
