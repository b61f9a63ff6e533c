#pragma once

#include <string>
#include <string_view>

namespace VEXO::StringExt {

/// The first `maxLength` characters (not bytes) of a UTF-8 text. A negative length throws `ArgumentOutOfRangeError`,
/// unless the text is empty.
std::string Truncate(std::string_view value, int maxLength);

}  // namespace VEXO::StringExt
