// The text tables of the older framework, which have the same form as those of the localization library.
#pragma once

#include <string_view>
#include <utility>

#include "core/text/KeyValueText.h"
#include "legacy/text/TextTable.h"

namespace TranslationParser {

using Table = TextTable;
using VEXO::KeyValueText::SplitLine;

/// The quotes of a spreadsheet must have been removed.
inline Table parse(std::string_view text)
{
    Table table;
    for (auto& [key, value] : VEXO::KeyValueText::ParseLines(text)) {
        table.Add(key, std::move(value));
    }
    return table;
}

}  // namespace TranslationParser
