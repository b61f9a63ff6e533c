// The one dynamic form of data: content files, stored JSON and copies all pass through it.
#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "engine/objects/Object.h"

namespace engine {

/// Where a value was read.
struct Origin {
    /// "file:line", or the empty text for a value made by code.
    std::string ToString() const;

    std::shared_ptr<const std::string> file;
    int line = 0;
};

class Value {
public:
    using List = std::vector<Value>;
    /// Keeps the order in which its entries were written.
    using Map = std::vector<std::pair<std::string, Value>>;
    using Data = std::variant<std::monostate, bool, std::int64_t, double, std::string, List, Map, Handle<Object>>;

    Value() = default;
    template <std::same_as<bool> Bool>
    Value(Bool value) : data(value)
    {
    }
    Value(int value) : data(std::int64_t{value}) {}
    Value(std::int64_t value) : data(value) {}
    Value(double value) : data(value) {}
    Value(const char* value) : data(std::string(value)) {}
    Value(std::string value);
    Value(List value);
    Value(Map value);
    Value(Handle<Object> value);
    Value(const Value& other);
    Value(Value&& other) noexcept;
    Value& operator=(const Value& other);
    Value& operator=(Value&& other) noexcept;
    ~Value();

    bool IsNull() const { return data.index() == 0; }
    /// The content when it is exactly of that alternative of `Data`, else null.
    template <class T>
    const T* If() const
    {
        return std::get_if<T>(&data);
    }
    template <class T>
    T* If()
    {
        return std::get_if<T>(&data);
    }

    /// These convert between booleans, numbers and texts, and throw `FormatError` when that makes no sense.
    /// Null reads as the empty text, list or map.
    bool AsBool() const;
    std::int64_t AsInteger() const;
    double AsNumber() const;
    std::string AsText() const;
    const List& AsList() const;
    const Map& AsMap() const;

    /// A map's entry, or null when there is none or this is no map.
    const Value* Find(std::string_view key) const;
    /// A map's entry, added when missing. A null value becomes a map.
    Value& operator[](std::string_view key);

    Data data;
    Origin origin;
};

}  // namespace engine
