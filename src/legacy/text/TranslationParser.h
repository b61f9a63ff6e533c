// The text tables of the older framework, which have the same form as those of the localization library.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "core/text/KeyValueText.h"

namespace TranslationParser {

using Table = std::map<std::string, std::string>;
using VEXO::KeyValueText::SplitLine;

/// The quotes of a spreadsheet must have been removed.
inline Table parse(std::string_view text)
{
    const auto entries = VEXO::KeyValueText::ParseLines(text);
    return {entries.begin(), entries.end()};
}

}  // namespace TranslationParser
