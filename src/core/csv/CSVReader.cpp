/*
 * Splits text into lines and cells once, in the constructor, and afterwards only reads them. Short
 * lines are stored as they are, so `At` has to tell a cell that its line did not fill from one
 * outside the grid, and `CheckEmptyCellInLine` builds on that difference.
 */
#include "core/csv/CSVReader.h"

#include <fmt/format.h>

#include "core/csv/ParsingException.h"
#include "core/utilities/AppUtils.h"
#include "engine/base/Text.h"

namespace VEXO {

CSVReader::CSVReader(std::string_view fileContent, std::string fileName, char separator) : fileName(std::move(fileName))
{
    for (const std::string& line : AppUtils::SplitText(fileContent, "\r\n")) {
        m_parsed.push_back(Split(line, separator));
        // Tested after the insertion, so the first line is compared with itself and passes.
        if (m_parsed.back().size() > m_parsed.front().size()) {
            throw ParsingException(fmt::format("VEXO ParsingException in '{}' with: {}", this->fileName, fileContent),
                                   std::make_exception_ptr(ArgumentOutOfRangeError("Too many cells in: " + line)));
        }
    }
}

std::optional<std::string> CSVReader::At(int line, int column) const
{
    if (line < 0 || line >= Lines() || column < 0 || column >= Columns()) {
        throw ArgumentOutOfRangeError(fmt::format("There is no cell [{}, {}] in {}.", line, column, fileName));
    }
    // With three columns and a line of two cells, column 2 gives nothing, while column 3 has
    // already thrown above.
    const auto& cells = m_parsed[line];
    return column < std::ssize(cells) ? std::optional(cells[column]) : std::nullopt;
}

bool CSVReader::CheckEmptyCellInLine(int line, const std::vector<int>& columns) const
{
    // Only a line past the end is reported this way. A negative line or an unknown column reaches
    // `At` and throws `ArgumentOutOfRangeError`.
    if (line >= Lines()) {
        throw ParsingException(fmt::format(
            "VEXO ParsingException: Line {} does not exist in CSVReader created from \"{}\"", line, fileName));
    }
    // The order of `columns` matters: an empty cell ends the search before a later, unfilled one
    // can throw.
    for (const int column : columns) {
        const auto cell = At(line, column);
        if (!cell) {
            throw ParsingException("VEXO ParsingException: " + fileName +
                                   " has a line that ends too early.\n"
                                   "Check the activity list of its spreadsheet for an invisible line break.");
        }
        if (cell->empty()) {
            return true;
        }
    }
    return false;
}

}  // namespace VEXO
