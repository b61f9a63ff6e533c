// The stored forms of a value. A link to an asset is written as its resource path, any other link as null.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/reflection/Codec.h"

namespace engine {

enum class JsonLayout { Compact, Indented };

std::string WriteJson(const Value& value, JsonLayout layout = JsonLayout::Compact);
/// Throws `FormatError` for a damaged text.
Value ParseJson(std::string_view text);

/// The value must be a map.
std::vector<std::uint8_t> WriteBson(const Value& value);
Value ParseBson(std::span<const std::uint8_t> bytes);

/// Writing or reading a record also needs "engine/reflection/TypeBuilder.h".
template <class T>
std::string ToJson(const T& record, JsonLayout layout = JsonLayout::Compact)
{
    return WriteJson(Encode(record), layout);
}

/// Unknown members are skipped and missing ones keep their defaults.
template <class T>
T FromJson(std::string_view text)
{
    return DecodeAs<T>(ParseJson(text));
}

}  // namespace engine
