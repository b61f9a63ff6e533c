/*
 * Converts dynamic values to the plain type that a caller asks for, and throws an error naming
 * what was found when it can't. `AsBool` and `AsInteger` hand whatever they don't treat themselves
 * to `AsNumber`, so its refusals are theirs too. Lists and maps are returned by reference, not
 * copied.
 */
#include "engine/reflection/Value.h"

#include <fmt/format.h>

#include <array>
#include <cmath>
#include <limits>

#include "engine/base/Errors.h"
#include "engine/base/Text.h"

namespace engine {
namespace {

[[noreturn]] void ThrowExpected(std::string_view wanted, const Value& found)
{
    // Indexed by the active alternative, so the order must match that of `Value::Data`. Texts and
    // doubles show their content instead: "expected a number but found 'abc'".
    constexpr std::array Kinds{"nothing", "a boolean", "a whole number", "a number",
                               "a text",  "a list",    "a map",          "a link"};
    const auto* text = found.If<std::string>();
    const auto* number = found.If<double>();
    throw FormatError(fmt::format("expected {} but found {}", wanted,
                                  text != nullptr     ? "'" + *text + "'"
                                  : number != nullptr ? fmt::format("{}", *number)
                                                      : std::string(Kinds[found.data.index()])));
}

template <class Collection>
const Collection& CollectionOrEmpty(const Value& value, std::string_view wanted)
{
    // Null needs something to refer to that outlives the call, so all such calls for one
    // collection type share this object.
    static const Collection empty;
    if (const auto* collection = value.If<Collection>()) {
        return *collection;
    }
    if (!value.IsNull()) {
        ThrowExpected(wanted, value);
    }
    return empty;
}

}  // namespace

std::string Origin::ToString() const
{
    return file ? fmt::format("{}:{}", *file, line) : std::string();
}

Value::Value(std::string value) : data(std::move(value)) {}
Value::Value(List value) : data(std::move(value)) {}
Value::Value(Map value) : data(std::move(value)) {}
Value::Value(Handle<Object> value) : data(std::move(value)) {}
Value::Value(const Value& other) = default;
Value::Value(Value&& other) noexcept = default;
Value& Value::operator=(const Value& other) = default;
Value& Value::operator=(Value&& other) noexcept = default;
Value::~Value() = default;

bool Value::AsBool() const
{
    if (const auto* flag = If<bool>()) {
        return *flag;
    }
    if (const auto* text = If<std::string>()) {
        // Case and surrounding blanks don't matter, so " TRUE " is true, but the text "1" throws
        // although the number 1 is true.
        const std::string word = ToLower(Trim(*text));
        if (word != "true" && word != "false") {
            ThrowExpected("true or false", *this);
        }
        return word == "true";
    }
    return AsNumber() != 0.0;
}

std::int64_t Value::AsInteger() const
{
    if (const auto* integer = If<std::int64_t>()) {
        return *integer;
    }
    // A text is parsed directly as an integer, because a detour through double would lose digits
    // beyond 2^53.
    if (const auto* text = If<std::string>()) {
        if (const auto integer = ParseInteger(Trim(*text))) {
            return *integer;
        }
        ThrowExpected("a whole number", *this);
    }
    const double rounded = std::nearbyint(AsNumber());
    // As a double the maximum becomes 2^63, one more than fits, so the comparison must be strict
    // to keep the cast below in range. It also refuses -2^63 when that arrives as a double.
    if (!(std::abs(rounded) < static_cast<double>(std::numeric_limits<std::int64_t>::max()))) {
        ThrowExpected("a whole number", *this);
    }
    return static_cast<std::int64_t>(rounded);
}

double Value::AsNumber() const
{
    if (const auto* integer = If<std::int64_t>()) {
        return static_cast<double>(*integer);
    }
    if (const auto* flag = If<bool>()) {
        return *flag ? 1.0 : 0.0;
    }
    const auto* text = If<std::string>();
    const auto* stored = If<double>();
    // Null, lists, maps and links yield no number here, and so end in the same error as a text
    // that can't be parsed.
    const auto number = stored != nullptr ? std::optional(*stored)
                        : text != nullptr ? ParseNumber(Trim(*text))
                                          : std::nullopt;
    // No number member takes an infinity, whichever form brought it.
    if (!number || !std::isfinite(*number)) {
        ThrowExpected("a number", *this);
    }
    return *number;
}

std::string Value::AsText() const
{
    if (const auto* text = If<std::string>()) {
        return *text;
    }
    if (const auto* flag = If<bool>()) {
        return *flag ? "true" : "false";
    }
    if (const auto* integer = If<std::int64_t>()) {
        return std::to_string(*integer);
    }
    if (const auto* number = If<double>()) {
        // Nearly every number was a float, and reads best as one: 0.1 rather than 0.10000000149011612.
        const auto narrow = static_cast<float>(*number);
        // A double that no float equals exactly fails the comparison and is written with its own
        // digits, so nothing is lost.
        return narrow == *number ? fmt::format("{}", narrow) : fmt::format("{}", *number);
    }
    if (!IsNull()) {
        ThrowExpected("a text", *this);
    }
    return {};
}

const Value::List& Value::AsList() const
{
    return CollectionOrEmpty<List>(*this, "a list");
}

const Value::Map& Value::AsMap() const
{
    return CollectionOrEmpty<Map>(*this, "a map");
}

const Value* Value::Find(std::string_view key) const
{
    if (const auto* map = If<Map>()) {
        // A linear search in written order: of duplicate keys, the first wins.
        for (const auto& [name, value] : *map) {
            if (name == key) {
                return &value;
            }
        }
    }
    return nullptr;
}

Value& Value::operator[](std::string_view key)
{
    if (const Value* existing = Find(key)) {
        return const_cast<Value&>(*existing);
    }
    // `AsMap` throws for anything but a map or null, so a text or a list is never overwritten by
    // mistake. Replacing a map that is already empty changes nothing.
    if (AsMap().empty()) {
        data = Map();
    }
    // The reference holds only until another entry is added to this map, since the vector may then
    // move its entries.
    return std::get<Map>(data).emplace_back(key, Value()).second;
}

}  // namespace engine
