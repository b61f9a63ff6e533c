// The stored form of a configuration record: its fields, and the name of its type so that it comes back as itself.
#pragma once

#include <concepts>
#include <memory>

#include "engine/reflection/Codec.h"
#include "legacy/config/IConfig.h"

namespace ConfigCodec {

engine::Value Encode(IConfig* record);
/// A value that names no type is read as a `declared`. Throws `FormatError` unless the type is a registered record
/// that is a `declared`, so that a text cannot have anything else built.
std::shared_ptr<IConfig> Decode(const engine::Value& value, const engine::Type& declared, const engine::Reader& reader);

}  // namespace ConfigCodec

template <std::derived_from<IConfig> Record>
struct engine::Codec<std::shared_ptr<Record>> {
    static Value Encode(const std::shared_ptr<Record>& record) { return ConfigCodec::Encode(record.get()); }
    static void Decode(const Value& value, std::shared_ptr<Record>& record, const Reader& reader)
    {
        record = std::dynamic_pointer_cast<Record>(ConfigCodec::Decode(value, TypeOf<Record>(), reader));
    }
};
