#include "core/serialization/AnyRecord.h"

namespace engine {

using VEXO::AnyRecord;

Value Codec<AnyRecord>::Encode(const AnyRecord& any)
{
    if (any.stored.Find(AnyRecord::TypeKey) != nullptr) {
        return any.stored;
    }
    Value::Map map{{std::string(AnyRecord::TypeKey), any.record ? Value(any.type->name) : Value()}};
    if (any.record) {
        const Value members = EncodeMembers({any.record.get(), any.type});
        map.insert(map.end(), members.AsMap().begin(), members.AsMap().end());
    }
    return map;
}

void Codec<AnyRecord>::Decode(const Value& value, AnyRecord& any, const Reader&)
{
    any = {};
    any.stored = value;
}

}  // namespace engine
