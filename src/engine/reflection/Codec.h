// How C++ values turn into a `Value` and back. Specialise `Codec` to teach it another type.
#pragma once

#include <array>
#include <concepts>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Shapes.h"
#include "engine/reflection/Type.h"

namespace engine {

/// What a link must point at.
struct LinkKind {
    const std::type_info* info;
    bool (*accepts)(const Object& candidate);

    template <class T>
    static LinkKind Of()
    {
        return {&typeid(T), [](const Object& candidate) { return dynamic_cast<const T*>(&candidate) != nullptr; }};
    }
};

/// The rules under which values are read. This base reads what code made or stored: handles stay as they are, a text
/// in place of a link is a resource path, and unknown members are skipped. The content loader is stricter.
class Reader {
public:
    virtual ~Reader() = default;

    virtual Object* ResolveLink(const Value& value, const LinkKind& kind) const;
    virtual void OnUnknownMember(const Type& type, const std::string& name) const;
    /// Sets one member, as `DecodeMembers` does for each entry.
    virtual void SetMember(Instance owner, const Member& member, const Value& value) const;
};

template <class T>
struct Codec;

template <class T>
concept Codable = requires { sizeof(Codec<T>); };

template <class T>
Value Encode(const T& value)
{
    return Codec<T>::Encode(value);
}

/// Reads over `target`: the members of a record that `value` lacks keep what they had.
template <class T>
void Decode(const Value& value, T& target, const Reader& reader = Reader())
{
    Codec<T>::Decode(value, target, reader);
}

template <class T>
T DecodeAs(const Value& value, const Reader& reader = Reader())
{
    T result{};
    Decode(value, result, reader);
    return result;
}

/// A map of the fields, bases first, taken after the before-serialize callbacks.
Value EncodeMembers(Instance instance);
/// Sets the members that the map names, in its order, then runs the after-deserialize callbacks.
void DecodeMembers(const Value& map, Instance instance, const Reader& reader = Reader());

namespace detail {
/// Throws `FormatError` unless `number` lies from `min` to `max`.
std::int64_t CheckRange(std::int64_t number, std::int64_t min, std::int64_t max);
/// `number` as a `Number`, refused when it does not fit rather than wrapped.
template <std::integral Number>
Number Narrow(std::int64_t number)
{
    constexpr auto Max =
        std::min<std::uint64_t>(std::numeric_limits<Number>::max(), std::numeric_limits<std::int64_t>::max());
    return static_cast<Number>(CheckRange(number, std::numeric_limits<Number>::min(), static_cast<std::int64_t>(Max)));
}
/// An enumeration's number from a name, a number or, for flags, a list of them, which reads as their union.
std::int64_t DecodeEnum(const Value& value, std::string_view names, bool flags);
/// Throws `FormatError` when the enumeration has names and `number` is none of them nor, for flags, made of them.
void CheckEnumNumber(std::int64_t number, std::string_view names, bool flags);
std::string EnumName(std::int64_t value, std::string_view names);

template <class T>
struct PlainCodec {
    static Value Encode(const T& value);
    static void Decode(const Value& value, T& target, const Reader& reader);
};
}  // namespace detail

/// Vectors are written {x, y, z}, and also read from [x, y], [x, y, z] or one number for all axes; what is left out
/// keeps its value. A rotation is also read from its three angles, or from one angle about z.
template <class T>
    requires std::same_as<T, bool> || std::floating_point<T> || std::same_as<T, std::string> ||
             std::same_as<T, Value> || std::same_as<T, Vec2> || std::same_as<T, Vec3> || std::same_as<T, Vec2i> ||
             std::same_as<T, Vec3i> || std::same_as<T, Quat> || std::same_as<T, Color> || std::same_as<T, Rect> ||
             std::same_as<T, Bounds> || std::same_as<T, BoundsInt>
struct Codec<T> : detail::PlainCodec<T> {};

template <std::integral T>
    requires(!std::same_as<T, bool>)
struct Codec<T> {
    static Value Encode(T value) { return static_cast<std::int64_t>(value); }
    static void Decode(const Value& value, T& target, const Reader&) { target = detail::Narrow<T>(value.AsInteger()); }
};

/// An enumeration is stored by number. To be written by name in content, it lists its names beside its definition:
///     constexpr std::string_view EnumNames(SavePolicy) { return "OnRequest=1 OnDisable OnDestroy=4"; }
/// Then a number must name one of them, since code that compares with each name would take any other for none. An
/// enumeration of flags says so beside its names, and also takes a list of them, or a number made of them:
///     constexpr bool EnumFlags(SavePolicy) { return true; }
template <class T>
    requires std::is_enum_v<T>
struct Codec<T> {
    static constexpr std::string_view Names()
    {
        if constexpr (requires { EnumNames(T{}); }) {
            return EnumNames(T{});
        } else {
            return {};
        }
    }
    static constexpr bool Flags()
    {
        if constexpr (requires { EnumFlags(T{}); }) {
            return EnumFlags(T{});
        } else {
            return false;
        }
    }
    static Value Encode(T value) { return static_cast<std::int64_t>(value); }
    static void Decode(const Value& value, T& target, const Reader&)
    {
        const auto number = detail::Narrow<std::underlying_type_t<T>>(detail::DecodeEnum(value, Names(), Flags()));
        detail::CheckEnumNumber(number, Names(), Flags());
        target = static_cast<T>(number);
    }
};

/// The name of an enumeration's value, or its number when it has none.
template <class T>
    requires std::is_enum_v<T>
std::string NameOf(T value)
{
    return detail::EnumName(static_cast<std::int64_t>(value), Codec<T>::Names());
}

template <class T>
struct Codec<Handle<T>> {
    static Value Encode(const Handle<T>& link) { return Handle<Object>(link.AsObject()); }
    static void Decode(const Value& value, Handle<T>& link, const Reader& reader)
    {
        link = dynamic_cast<T*>(reader.ResolveLink(value, LinkKind::Of<T>()));
    }
};

template <class T>
struct Codec<std::vector<T>> {
    static Value Encode(const std::vector<T>& items)
    {
        Value::List list;
        list.reserve(items.size());
        for (const T& item : items) {
            list.push_back(engine::Encode(item));
        }
        return list;
    }
    static void Decode(const Value& value, std::vector<T>& items, const Reader& reader)
    {
        std::vector<T> decoded;
        for (const Value& item : value.AsList()) {
            decoded.push_back(DecodeAs<T>(item, reader));
        }
        items = std::move(decoded);
    }
};

template <class T, class Compare>
struct Codec<std::map<std::string, T, Compare>> {
    static Value Encode(const std::map<std::string, T, Compare>& entries)
    {
        Value::Map map;
        for (const auto& [key, entry] : entries) {
            map.emplace_back(key, engine::Encode(entry));
        }
        return map;
    }
    static void Decode(const Value& value, std::map<std::string, T, Compare>& entries, const Reader& reader)
    {
        entries.clear();
        for (const auto& [key, entry] : value.AsMap()) {
            engine::Decode(entry, entries[key], reader);
        }
    }
};

template <class T>
struct Codec<std::optional<T>> {
    static Value Encode(const std::optional<T>& item) { return item ? engine::Encode(*item) : Value(); }
    static void Decode(const Value& value, std::optional<T>& item, const Reader& reader)
    {
        item = value.IsNull() ? std::nullopt : std::optional<T>(DecodeAs<T>(value, reader));
    }
};

/// For records whose address must not change, such as those that handles point at.
template <class T>
struct Codec<std::shared_ptr<T>> {
    static Value Encode(const std::shared_ptr<T>& item) { return item ? engine::Encode(*item) : Value(); }
    static void Decode(const Value& value, std::shared_ptr<T>& item, const Reader& reader)
    {
        item = value.IsNull() ? nullptr : std::make_shared<T>();
        if (item) {
            engine::Decode(value, *item, reader);
        }
    }
};

/// A record held by value needs only its `Describe`, not a registration.
template <Described T>
struct Codec<T> {
    static Value Encode(const T& record) { return EncodeMembers({const_cast<T*>(&record), &TypeOf<T>()}); }
    static void Decode(const Value& value, T& record, const Reader& reader)
    {
        DecodeMembers(value, {&record, &TypeOf<T>()}, reader);
    }
};

}  // namespace engine
