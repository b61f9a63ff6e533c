#pragma once

#include <string>
#include <string_view>

/// The bytes of a text file as UTF-8, which they are taken to be unless a byte-order mark says UTF-16 or UTF-32.
/// The mark is dropped.
std::string DecodeText(std::string_view bytes);
