#pragma once

#include <string>
#include <string_view>

/// A UTF-8 name with its Latin, Greek and Cyrillic capitals made small, the same way on every device.
std::string LowerCaseName(std::string_view name);
