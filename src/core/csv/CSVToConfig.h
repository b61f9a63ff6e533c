// Configuration records from CSV text, whose cells end at "," and ";" alike.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/utilities/AppUtils.h"
#include "legacy/config/IConfig.h"

namespace VEXO::AppUtils {

using CSVRow = std::vector<std::string>;

/// Turns the first comma within each pair of double quotes into a point.
std::string ChangeCommaInFloatOfCSVFile(const std::string& text);
/// The same, without the spaces and the quotes.
std::string CleanCSVFile(std::string_view text);

namespace detail {

struct CSVTable {
    CSVRow names;
    std::vector<std::string> lines;
};

CSVTable SplitHeader(std::string_view text);
std::vector<std::string> SplitLines(std::string_view text);
CSVRow SplitCells(const std::string& line);
void Fill(IConfig& config, const CSVRow& names, const CSVRow& values);

}  // namespace detail

/// An empty value leaves its attribute alone. Too few values throw `ArgumentOutOfRangeError`; extra ones are ignored.
template <std::derived_from<IConfig> T>
std::shared_ptr<T> CSVRowToConfig(const CSVRow& names, const CSVRow& values)
{
    auto config = std::make_shared<T>();
    detail::Fill(*config, names, values);
    return config;
}

template <class T>
std::vector<std::shared_ptr<T>> CSVToConfig_LL(const CSVRow& names, const std::vector<CSVRow>& rows)
{
    return ListExtension::ConvertList(rows, [&names](const CSVRow& row) { return CSVRowToConfig<T>(names, row); });
}

template <class T>
std::vector<std::shared_ptr<T>> CSVToConfig_LL(const CSVRow& names, const std::vector<std::string>& lines)
{
    return CSVToConfig_LL<T>(names, ListExtension::ConvertList(lines, detail::SplitCells));
}

/// The first line names the attributes. Separators at the start of a line are indentation, not empty cells.
template <class T>
std::vector<std::shared_ptr<T>> CSVToConfig(std::string_view text)
{
    const detail::CSVTable table = detail::SplitHeader(text);
    return CSVToConfig_LL<T>(table.names, table.lines);
}

template <class T>
std::vector<std::shared_ptr<T>> CSVToConfig(const TextAsset& asset)
{
    return CSVToConfig<T>(asset.text);
}

/// For a text without a header line.
template <class T>
std::vector<std::shared_ptr<T>> CSVToConfig(const TextAsset& asset, const CSVRow& names)
{
    return CSVToConfig_LL<T>(names, detail::SplitLines(asset.text));
}

}  // namespace VEXO::AppUtils
