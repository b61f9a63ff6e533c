// Turns described records into text or bytes and back. Callers also need "engine/reflection/TypeBuilder.h".
#pragma once

#include <functional>

#include "core/Engine.h"
#include "engine/reflection/Codec.h"

namespace VEXO {

template <class Serial>
class ISerializor {
public:
    virtual ~ISerializor() = default;

    template <class Record>
    Serial Serialize(const Record& record) const
    {
        return Write(Encode(record));
    }

    /// Throws `FormatError` for damaged data. Members that the data lacks keep their defaults.
    template <class Record>
    Record Deserialize(const Serial& serialData) const
    {
        Record record{};
        Read(serialData, [&record](const Value& value) { Decode(value, record); });
        return record;
    }

protected:
    using Decoder = std::function<void(const Value&)>;

private:
    virtual Serial Write(Value value) const = 0;
    virtual void Read(const Serial& serialData, const Decoder& decode) const = 0;
};

}  // namespace VEXO
