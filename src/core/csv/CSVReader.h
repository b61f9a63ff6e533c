// Separator-delimited text as a grid of cells. There is no quoting, and blank lines do not count.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace VEXO {

class CSVReader {
public:
    /// The first line sets the number of columns; a longer one throws `ParsingException`. The name is for messages.
    CSVReader(std::string_view fileContent, std::string fileName, char separator = ';');

    int Lines() const { return static_cast<int>(m_parsed.size()); }
    int Columns() const { return m_parsed.empty() ? 0 : static_cast<int>(m_parsed.front().size()); }
    /// Nothing for a cell that a short line did not fill. Throws `ArgumentOutOfRangeError` outside the grid.
    std::optional<std::string> At(int line, int column) const;

    /// Whether one of the cells is empty. Meeting an unfilled cell first, or a missing line, throws `ParsingException`.
    bool CheckEmptyCellInLine(int line, const std::vector<int>& columns) const;

private:
    std::string fileName;
    std::vector<std::vector<std::string>> m_parsed;
};

}  // namespace VEXO
