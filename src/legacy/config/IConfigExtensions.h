// Reading and writing a configuration record's attributes by their exact names. The record's type must be registered.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/reflection/Codec.h"
#include "legacy/config/IConfig.h"

namespace IConfigExtensions {

/// Null when the record has no such attribute.
engine::Value GetAttribute(const IConfig& config, std::string_view name);
engine::Value::List GetAttributes(const IConfig& config, const std::vector<std::string>& names);
bool HasAttributeOfType(const IConfig& config, std::string_view name, const std::type_info& type);

/// `T`'s default unless the attribute is exactly a `T`.
template <class T>
T GetAttribute(const IConfig& config, std::string_view name)
{
    return HasAttributeOfType(config, name, typeid(T)) ? engine::DecodeAs<T>(GetAttribute(config, name)) : T{};
}

/// Takes names and values in turn. An odd count sets nothing, and a pair whose name is no text is skipped.
IConfig& SetAttributes(IConfig& config, const engine::Value::List& namesAndValues);
/// A null value changes nothing. An unknown name, or a value that cannot be converted, is a warning.
IConfig& SetAttributes_LL(IConfig& config, const engine::Value::Map& pairs);
/// Copies the named attributes of `source`, or all of them when none is named.
IConfig& Merge(IConfig& config, const IConfig& source, const std::vector<std::string>& names = {});

}  // namespace IConfigExtensions
