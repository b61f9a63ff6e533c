#include "legacy/config/ConfigCodec.h"

#include "core/serialization/AnyRecord.h"
#include "engine/reflection/TypeRegistry.h"

using namespace engine;

namespace ConfigCodec {

constexpr std::string_view TypeKey = VEXO::AnyRecord::TypeKey;

Value Encode(IConfig* record)
{
    if (record == nullptr) {
        return {};
    }
    const Instance instance = InstanceOf(*record);
    Value::Map members = EncodeMembers(instance).AsMap();
    members.emplace(members.begin(), TypeKey, instance.type->name);
    return members;
}

std::shared_ptr<IConfig> Decode(const Value& value, const Type& declared, const Reader& reader)
{
    if (value.IsNull()) {
        return nullptr;
    }
    const Value* named = value.Find(TypeKey);
    const std::string typeName = named != nullptr ? named->AsText() : declared.name;
    const Type* type = TypeRegistry::Global().Find(typeName);
    if (type == nullptr || !type->Is(declared) || type->create == nullptr) {
        throw FormatError("'" + typeName + "' is no record that can be read as " + declared.name);
    }
    Value members = value.AsMap();
    std::erase_if(*members.If<Value::Map>(), [](const auto& entry) { return entry.first == TypeKey; });
    const std::shared_ptr<Object> record = type->Create();
    DecodeMembers(members, InstanceOf(*record), reader);
    return std::dynamic_pointer_cast<IConfig>(record);
}

}  // namespace ConfigCodec
