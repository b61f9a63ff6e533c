// The three serializers. They differ only in what they do with an `AnyRecord`, whose type its holder does not declare.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/serialization/ISerializor.h"

namespace VEXO {

/// Writes an `AnyRecord` with its type's name, and logs what it fails to read before passing the failure on.
class JsonSerializor final : public Object, public ISerializor<std::string> {
public:
    static std::string Beautify(std::string_view minifiedJSON);
    static std::string Minify(std::string_view beautifiedJSON);

    bool IndentSerialization = false;

private:
    std::string Write(Value value) const override;
    void Read(const std::string& serialData, const Decoder& decode) const override;
};

/// The engine's own JSON form, which leaves an `AnyRecord` out.
class JsonUtilitySerializor final : public Object, public ISerializor<std::string> {
private:
    std::string Write(Value value) const override;
    void Read(const std::string& serialData, const Decoder& decode) const override;
};

/// Writes an `AnyRecord` without its type's name.
class BsonSerializor final : public Object, public ISerializor<std::vector<std::uint8_t>> {
public:
    using Bytes = std::vector<std::uint8_t>;

    template <class Record>
    Bytes ObjectToByteArray(const Record& record) const
    {
        return Serialize(record);
    }
    template <class Record>
    Record ByteArrayToObj(const Bytes& serialData) const
    {
        return Deserialize<Record>(serialData);
    }

private:
    Bytes Write(Value value) const override;
    void Read(const Bytes& serialData, const Decoder& decode) const override;
};

}  // namespace VEXO
