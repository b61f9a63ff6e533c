#include "core/serialization/Serializors.h"

#include "core/serialization/AnyRecord.h"
#include "engine/reflection/Json.h"

namespace VEXO {
namespace {

enum class AnyRecords { Named, Unnamed, LeftOut };

bool IsAnyRecord(const Value& value)
{
    return value.Find(AnyRecord::TypeKey) != nullptr;
}

void Settle(Value& value, AnyRecords form)
{
    if (const Value* typeName = value.Find(AnyRecord::TypeKey); typeName != nullptr && typeName->IsNull()) {
        value = Value();
    } else if (auto* map = value.If<Value::Map>()) {
        std::erase_if(*map, [form](const auto& entry) {
            return (form == AnyRecords::LeftOut && IsAnyRecord(entry.second)) ||
                   (form != AnyRecords::Named && entry.first == AnyRecord::TypeKey);
        });
        for (auto& entry : *map) {
            Settle(entry.second, form);
        }
    } else if (auto* list = value.If<Value::List>()) {
        for (Value& item : *list) {
            Settle(item, form);
        }
    }
}

}  // namespace

std::string JsonSerializor::Beautify(std::string_view minifiedJSON)
{
    return WriteJson(ParseJson(minifiedJSON), JsonLayout::Indented);
}

std::string JsonSerializor::Minify(std::string_view beautifiedJSON)
{
    return WriteJson(ParseJson(beautifiedJSON));
}

std::string JsonSerializor::Write(Value value) const
{
    Settle(value, AnyRecords::Named);
    return WriteJson(value, IndentSerialization ? JsonLayout::Indented : JsonLayout::Compact);
}

void JsonSerializor::Read(const std::string& serialData, const Decoder& decode) const
{
    try {
        decode(ParseJson(serialData));
    } catch (const std::exception& error) {
        Log::Error("Deserialization exception : Data : " + serialData + " " + error.what());
        throw;
    }
}

std::string JsonUtilitySerializor::Write(Value value) const
{
    Settle(value, AnyRecords::LeftOut);
    return WriteJson(value);
}

void JsonUtilitySerializor::Read(const std::string& serialData, const Decoder& decode) const
{
    decode(ParseJson(serialData));
}

BsonSerializor::Bytes BsonSerializor::Write(Value value) const
{
    Settle(value, AnyRecords::Unnamed);
    return WriteBson(value);
}

void BsonSerializor::Read(const Bytes& serialData, const Decoder& decode) const
{
    decode(ParseBson(serialData));
}

}  // namespace VEXO
