// The codecs of numbers, texts and the mathematical value types.
#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <tuple>

#include "engine/base/Errors.h"
#include "engine/reflection/Codec.h"

namespace engine {
namespace {

// Ties a stored name to a reference into the object being read or written, so that one table
// serves both directions. A part must not outlive that object.
template <class T>
struct Part {
    const char* name;
    T& value;
};

// The order of the parts matters as much as their names, since a stored list is matched to them by
// position.
template <class Number>
auto PartsOf(glm::vec<2, Number>& vector)
{
    return std::array<Part<Number>, 2>{{{"x", vector.x}, {"y", vector.y}}};
}

template <class Number>
auto PartsOf(glm::vec<3, Number>& vector)
{
    return std::array<Part<Number>, 3>{{{"x", vector.x}, {"y", vector.y}, {"z", vector.z}}};
}

auto PartsOf(Quat& rotation)
{
    return std::array<Part<float>, 4>{{{"x", rotation.x}, {"y", rotation.y}, {"z", rotation.z}, {"w", rotation.w}}};
}

auto PartsOf(Color& color)
{
    return std::array<Part<float>, 4>{{{"r", color.r}, {"g", color.g}, {"b", color.b}, {"a", color.a}}};
}

auto PartsOf(Rect& rect)
{
    return std::array<Part<float>, 4>{{{"x", rect.x}, {"y", rect.y}, {"width", rect.width}, {"height", rect.height}}};
}

auto PartsOf(Bounds& bounds)
{
    return std::array<Part<Vec3>, 2>{{{"center", bounds.center}, {"size", bounds.size}}};
}

auto PartsOf(BoundsInt& bounds)
{
    return std::array<Part<Vec3i>, 2>{{{"position", bounds.position}, {"size", bounds.size}}};
}

// Holds for a type that has a PartsOf overload above. Encode uses it to choose between writing a
// map of parts and handing over the bare value.
template <class T>
concept Compound = requires(T& value) { PartsOf(value); };

// Fills target in place, from a list by position or from a map by name. Parts that the value
// leaves out keep what target held, and parts decoded before a throw stay changed.
template <Compound T>
void ReadParts(const Value& value, T& target, const Reader& reader)
{
    const auto parts = PartsOf(target);
    if (const auto* list = value.If<Value::List>()) {
        // A list may stop early but needs at least two entries. Read into a Vec3, [1, 2] sets x
        // and y and keeps z, while one entry or four throw.
        if (list->size() < 2 || list->size() > parts.size()) {
            throw FormatError(fmt::format("expected 2 to {} values but found {}", parts.size(), list->size()));
        }
        for (std::size_t index = 0; index < list->size(); ++index) {
            Decode((*list)[index], parts[index].value, reader);
        }
        return;
    }
    if (value.IsNull()) {
        throw FormatError("expected a list or a map but found nothing");
    }
    // Names may come in any order and some may be absent. A repeated name is decoded again, so its
    // last value stays.
    for (const auto& [name, item] : value.AsMap()) {
        const auto part =
            std::ranges::find_if(parts, [&name](const auto& candidate) { return name == candidate.name; });
        if (part == parts.end()) {
            throw FormatError("unknown part '" + name + "'");
        }
        Decode(item, part->value, reader);
    }
}

// Null counts as a scalar too, since only lists and maps are ruled out. Callers therefore send
// null down their short form, not to ReadParts.
bool IsScalar(const Value& value)
{
    return value.If<Value::List>() == nullptr && value.If<Value::Map>() == nullptr;
}

Color ParseColor(const std::string& text)
{
    constexpr int Hexadecimal = 16;
    constexpr std::size_t OpaqueLength = 7;
    // Seven characters mean that no alpha was given, so "#F5A031" becomes "#F5A031FF", which is
    // fully opaque.
    const std::string digits = text.size() == OpaqueLength ? text + "FF" : text;
    const char* end = digits.data() + digits.size();
    std::uint32_t bits = 0;
    // The parse stops at the first character that is no hexadecimal digit, so it must be seen to
    // reach the end: "#12G456" has the right length but is refused here. Eight digits always fit
    // the 32 bits.
    if (digits.size() != OpaqueLength + 2 || digits[0] != '#' ||
        std::from_chars(digits.data() + 1, end, bits, Hexadecimal).ptr != end) {
        throw FormatError("expected a colour such as \"#F5A031\" but found '" + text + "'");
    }
    // Byte 3 is the highest and holds red. For "#F5A031FF", channel(3) takes 0xF5, which is 245,
    // and gives 245 / 255, about 0.96.
    const auto channel = [bits](int byte) { return static_cast<float>((bits >> (8 * byte)) & 0xFFU) / 255.0F; };
    return {channel(3), channel(2), channel(1), channel(0)};
}

void Read(const Value& value, bool& target, const Reader&)
{
    target = value.AsBool();
}

template <std::floating_point Number>
void Read(const Value& value, Number& target, const Reader&)
{
    const double number = value.AsNumber();
    // The test must come before the cast, because converting a double beyond the range of a float
    // is undefined. For a float, 1e39 throws, as does an infinity; a NaN compares false and passes
    // through.
    if (std::abs(number) > std::numeric_limits<Number>::max()) {
        throw FormatError(fmt::format("{} is too large", number));
    }
    target = static_cast<Number>(number);
}

void Read(const Value& value, std::string& target, const Reader&)
{
    target = value.AsText();
}

void Read(const Value& value, Value& target, const Reader&)
{
    target = value;
}

// One number fills every component, so 2 read into a Vec3 gives (2, 2, 2).
template <glm::length_t Length, class Number>
void Read(const Value& value, glm::vec<Length, Number>& target, const Reader& reader)
{
    if (IsScalar(value)) {
        target = glm::vec<Length, Number>(DecodeAs<Number>(value, reader));
    } else {
        ReadParts(value, target, reader);
    }
}

// A scalar is the third Euler angle alone, and a map without "w" holds Euler angles as a Vec3.
// Only when "w" is found are the parts taken as the quaternion's own, and no step here normalizes
// them.
void Read(const Value& value, Quat& target, const Reader& reader)
{
    if (IsScalar(value)) {
        target = FromEuler({0.0F, 0.0F, value.AsNumber()});
    } else if (value.Find("w") == nullptr) {
        target = FromEuler(DecodeAs<Vec3>(value, reader));
    } else {
        ReadParts(value, target, reader);
    }
}

// A scalar is read as hexadecimal text, anything else as parts. A list of three, such as [1, 0.5,
// 0], leaves the alpha that target already had.
void Read(const Value& value, Color& target, const Reader& reader)
{
    if (IsScalar(value)) {
        target = ParseColor(value.AsText());
    } else {
        ReadParts(value, target, reader);
    }
}

// These shapes have no short scalar form. Bounds and BoundsInt have just two parts, so a list for
// them must hold exactly two entries, each decoded as a vector in turn.
template <class Shape>
    requires std::same_as<Shape, Rect> || std::same_as<Shape, Bounds> || std::same_as<Shape, BoundsInt>
void Read(const Value& value, Shape& target, const Reader& reader)
{
    ReadParts(value, target, reader);
}

}  // namespace

template <class T>
Value detail::PlainCodec<T>::Encode(const T& value)
{
    if constexpr (Compound<T>) {
        // PartsOf needs a mutable object, so the parts refer to this copy, which has to live until
        // the loop is done.
        T copy = value;
        const auto parts = PartsOf(copy);
        Value::Map map;
        map.reserve(parts.size());
        for (const auto& part : parts) {
            // A part may be compound itself: the center of a Bounds becomes a nested map of x, y
            // and z. A colour is likewise written as a map of r, g, b and a, never as the
            // hexadecimal text that Read also takes.
            map.emplace_back(part.name, engine::Encode(part.value));
        }
        return map;
    } else {
        return value;
    }
}

template <class T>
void detail::PlainCodec<T>::Decode(const Value& value, T& target, const Reader& reader)
{
    Read(value, target, reader);
}

// The bodies of Encode and Decode are visible only in this source file, so other sources can link
// only against the types listed here. A new plain type needs a line here and a Read overload that
// accepts it.
template struct detail::PlainCodec<bool>;
template struct detail::PlainCodec<float>;
template struct detail::PlainCodec<double>;
template struct detail::PlainCodec<std::string>;
template struct detail::PlainCodec<Value>;
template struct detail::PlainCodec<Vec2>;
template struct detail::PlainCodec<Vec3>;
template struct detail::PlainCodec<Vec2i>;
template struct detail::PlainCodec<Vec3i>;
template struct detail::PlainCodec<Quat>;
template struct detail::PlainCodec<Color>;
template struct detail::PlainCodec<Rect>;
template struct detail::PlainCodec<Bounds>;
template struct detail::PlainCodec<BoundsInt>;

}  // namespace engine
