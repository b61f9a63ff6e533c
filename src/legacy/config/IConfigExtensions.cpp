/*
 * Reads and writes a record's attributes through its reflected type: a name is looked up with
 * `FindMember`, and the member found does the access. Reading an unknown name gives null. The
 * three writing functions all go through the private `SetAttribute`, which answers an unknown name
 * or a failed conversion with a warning, so that one bad pair does not stop the pairs after it.
 */
#include "legacy/config/IConfigExtensions.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/reflection/Json.h"

using namespace engine;

namespace IConfigExtensions {
namespace {

// The cast drops const only to build the instance; callers must do no more than read through it.
Instance ForReading(const IConfig& config)
{
    return InstanceOf(const_cast<IConfig&>(config));
}

/// The kind of a value and its text, for a warning.
std::string Explain(const Value& value)
{
    if (const auto* text = value.If<std::string>()) {
        return "string : " + *text;
    }
    const std::string kind = std::visit([](const auto& held) { return ReadableName(typeid(held)); }, value.data);
    return kind + " : " + WriteJson(value);
}

void SetAttribute(Instance config, const std::string& name, const Value& value)
{
    const auto warn = [config](const std::string& problem) {
        Log::Warning("Config " + ReadableName(*config.type->info) + " : " + problem);
    };
    const Member* member = config.type->FindMember(name);
    if (member == nullptr) {
        warn("does not contain property -> " + name);
        return;
    }
    // Tested after the lookup, so an unknown name is warned about even when its value is null.
    if (value.IsNull()) {
        return;
    }
    // Kept because `Set` may throw after it has changed a part of the attribute.
    const Value before = member->Get(config);
    try {
        member->Set(config, value);
    } catch (const std::exception&) {
        // A vector or a record may have been written in part.
        if (member->isWritable) {
            member->Set(config, before);
        }
        warn(fmt::format("{} property type is {}, cannot convert from {}", name, ReadableName(*member->valueType),
                         Explain(value)));
    }
}

}  // namespace

Value GetAttribute(const IConfig& config, std::string_view name)
{
    const Instance instance = ForReading(config);
    const Member* member = instance.type->FindMember(name);
    return member != nullptr ? member->Get(instance) : Value();
}

Value::List GetAttributes(const IConfig& config, const std::vector<std::string>& names)
{
    Value::List values;
    for (const std::string& name : names) {
        values.push_back(GetAttribute(config, name));
    }
    return values;
}

bool HasAttributeOfType(const IConfig& config, std::string_view name, const std::type_info& type)
{
    const Member* member = ForReading(config).type->FindMember(name);
    // The types must be identical, with no conversion: asking for a float where the attribute is
    // an int gives false.
    return member != nullptr && *member->valueType == type;
}

IConfig& SetAttributes(IConfig& config, const Value::List& namesAndValues)
{
    if (namesAndValues.size() % 2 != 0) {
        return config;
    }
    // The list {"Name", "a", 3, "b"} sets `Name` to "a" and passes over the second pair, as 3 is
    // no text.
    for (std::size_t index = 0; index < namesAndValues.size(); index += 2) {
        if (const auto* name = namesAndValues[index].If<std::string>()) {
            SetAttribute(InstanceOf(config), *name, namesAndValues[index + 1]);
        }
    }
    return config;
}

IConfig& SetAttributes_LL(IConfig& config, const Value::Map& pairs)
{
    for (const auto& [name, value] : pairs) {
        SetAttribute(InstanceOf(config), name, value);
    }
    return config;
}

IConfig& Merge(IConfig& config, const IConfig& source, const std::vector<std::string>& names)
{
    const Instance from = ForReading(source);
    for (const Member* member : from.type->AllMembers()) {
        // The names are matched against the members of `source`, so one that `source` lacks is
        // passed over without a warning, while one that only `config` lacks is warned about.
        if (names.empty() || std::ranges::find(names, member->name) != names.end()) {
            SetAttribute(InstanceOf(config), member->name, member->Get(from));
        }
    }
    return config;
}

}  // namespace IConfigExtensions
