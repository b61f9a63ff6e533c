// A field that holds a described record of any type, or nothing.
#pragma once

#include <memory>
#include <string_view>

#include "core/Engine.h"
#include "engine/reflection/Codec.h"

namespace VEXO {

/// Stored data only names a type; the record is built when code asks for that very type, so a stored text never
/// decides what gets constructed.
class AnyRecord {
public:
    /// The member of the stored form that names the record's type.
    static constexpr std::string_view TypeKey = "$type";

    template <Described Record>
    void Set(Record value)
    {
        record = std::make_shared<Record>(std::move(value));
        type = &TypeOf<Record>();
        stored = {};
    }

    /// Null unless it holds a `Record`.
    template <Described Record>
    Record* Get()
    {
        const Value* typeName = stored.Find(TypeKey);
        if (typeName != nullptr && typeName->AsText() == TypeOf<Record>().name) {
            Set(DecodeAs<Record>(stored));
        }
        return type == &TypeOf<Record>() ? static_cast<Record*>(record.get()) : nullptr;
    }

private:
    friend struct engine::Codec<AnyRecord>;

    std::shared_ptr<void> record;
    const Type* type = nullptr;
    Value stored;
};

}  // namespace VEXO

/// Always a map with a `TypeKey`, which is null when nothing is held, so that a serializer can tell such a field.
template <>
struct engine::Codec<VEXO::AnyRecord> {
    static Value Encode(const VEXO::AnyRecord& any);
    static void Decode(const Value& value, VEXO::AnyRecord& any, const Reader& reader);
};
