#include "engine/reflection/Json.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>
#include <limits>

#include "engine/base/Errors.h"
#include "engine/base/Text.h"
#include "engine/content/DataAsset.h"

namespace engine {
namespace {

using Json = nlohmann::ordered_json;

Json ToLibraryForm(const Value& value)
{
    if (const auto* list = value.If<Value::List>()) {
        Json array = Json::array();
        for (const Value& item : *list) {
            array.push_back(ToLibraryForm(item));
        }
        return array;
    }
    if (const auto* map = value.If<Value::Map>()) {
        Json object = Json::object();
        for (const auto& [key, item] : *map) {
            object[key] = ToLibraryForm(item);
        }
        return object;
    }
    if (const auto* link = value.If<Handle<Object>>()) {
        const auto* asset = link->As<DataAsset>();
        return asset != nullptr ? Json(asset->AssetPath()) : Json();
    }
    if (value.If<double>() != nullptr) {
        // By way of its text, which is the short one for a number that was a float.
        return ParseNumber(value.AsText()).value_or(0.0);
    }
    if (const auto* integer = value.If<std::int64_t>()) {
        return *integer;
    }
    if (const auto* flag = value.If<bool>()) {
        return *flag;
    }
    return value.IsNull() ? Json() : Json(value.AsText());
}

constexpr int NumberOverflow = 406;  // The library's identifier of a number too large for a double.

/// Where the text that opens at `start` with a quote ends, past its closing quote.
std::size_t EndOfString(std::string_view text, std::size_t start)
{
    for (std::size_t at = start + 1; at < text.size(); ++at) {
        if (text[at] == '\\') {
            ++at;
        } else if (text[at] == '"') {
            return at + 1;
        }
    }
    return text.size();
}

/// Whether a number token is too large for a double. Too small a one, which reads as zero, is also out of range, so
/// the two are told apart by where its first significant digit stands.
bool Overflows(std::string_view token)
{
    double number = 0.0;
    if (std::from_chars(token.data(), token.data() + token.size(), number).ec != std::errc::result_out_of_range) {
        return false;
    }
    const std::size_t exponentStart = token.find_first_of("eE");
    std::int64_t exponent = 0;
    if (exponentStart != std::string_view::npos) {
        std::string_view digits = token.substr(exponentStart + 1);
        digits.remove_prefix(digits.starts_with('+') ? 1 : 0);
        if (std::from_chars(digits.data(), digits.data() + digits.size(), exponent).ec != std::errc()) {
            exponent = digits.starts_with('-') ? std::numeric_limits<std::int64_t>::min()
                                               : std::numeric_limits<std::int64_t>::max();
        }
    }
    const std::string_view mantissa = token.substr(0, exponentStart);
    const std::size_t point = std::min(mantissa.find('.'), mantissa.size());
    const std::size_t first = std::min(mantissa.find_first_of("123456789"), mantissa.size());
    const double digitsBeforePoint =
        first < point ? static_cast<double>(point - first) : -static_cast<double>(first - point);
    return static_cast<double>(exponent) + digitsBeforePoint > 0.0;
}

/// The library refuses a whole valid text for one number too large for a double. Quoted, such a number becomes one
/// text, which every number member refuses as it refuses any word, so that it costs only the member that holds it.
std::string QuoteOverflowingNumbers(std::string_view text)
{
    std::string quoted;
    for (std::size_t at = 0; at < text.size();) {
        std::size_t end = at + 1;
        if (text[at] == '"') {
            end = EndOfString(text, at);
        } else if (text[at] == '-' || (text[at] >= '0' && text[at] <= '9')) {
            end = std::min(text.find_first_not_of("+-.0123456789eE", at), text.size());
        }
        const std::string_view token = text.substr(at, end - at);
        quoted += Overflows(token) ? "\"" + std::string(token) + "\"" : std::string(token);
        at = end;
    }
    return quoted;
}

/// Builds the value as the library parses, which lets it refuse a nesting deep enough to overflow the stack.
class ValueBuilder final : public nlohmann::json_sax<Json> {
public:
    bool null() override { return Put({}); }
    bool boolean(bool value) override { return Put(value); }
    bool number_integer(std::int64_t value) override { return Put(value); }
    bool number_unsigned(std::uint64_t value) override
    {
        return std::in_range<std::int64_t>(value) ? Put(static_cast<std::int64_t>(value))
                                                  : Put(static_cast<double>(value));
    }
    /// A stored infinity, which only a binary form can hold, is one damaged value, as a number too large is in a text.
    bool number_float(double value, const std::string&) override
    {
        return std::isfinite(value) ? Put(value) : Put(fmt::format("{}", value));
    }
    bool string(std::string& value) override { return Put(std::move(value)); }
    bool binary(binary_t&) override { throw FormatError("Binary members are not supported"); }
    bool start_object(std::size_t) override { return Open(Value::Map()); }
    bool start_array(std::size_t) override { return Open(Value::List()); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }
    bool key(std::string& name) override
    {
        open.back().If<Value::Map>()->emplace_back(std::move(name), Value());
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const Json::exception& error) override
    {
        if (error.id != NumberOverflow) {
            throw FormatError(error.what());
        }
        overflowed = true;
        return false;
    }

    Value result;
    bool overflowed = false;

private:
    static constexpr std::size_t MaxDepth = 100;

    bool Put(Value value)
    {
        if (open.empty()) {
            result = std::move(value);
        } else if (auto* list = open.back().If<Value::List>()) {
            list->push_back(std::move(value));
        } else {
            open.back().If<Value::Map>()->back().second = std::move(value);
        }
        return true;
    }

    bool Open(Value collection)
    {
        if (open.size() == MaxDepth) {
            throw FormatError("The data is nested too deeply");
        }
        open.push_back(std::move(collection));
        return true;
    }

    bool Close()
    {
        Value finished = std::move(open.back());
        open.pop_back();
        return Put(std::move(finished));
    }

    std::vector<Value> open;
};

template <class Byte>
Value Parse(std::span<const Byte> bytes, Json::input_format_t format, bool numbersQuoted = false)
{
    ValueBuilder builder;
    if (!Json::sax_parse(bytes.data(), bytes.data() + bytes.size(), &builder, format)) {
        if constexpr (std::same_as<Byte, char>) {
            if (builder.overflowed && !numbersQuoted) {
                const std::string quoted = QuoteOverflowingNumbers({bytes.data(), bytes.size()});
                return Parse(std::span(quoted), format, true);
            }
        }
        throw FormatError("The data is damaged");
    }
    return std::move(builder.result);
}

}  // namespace

std::string WriteJson(const Value& value, JsonLayout layout)
{
    constexpr int Indent = 4;
    constexpr int OneLine = -1;
    return ToLibraryForm(value).dump(layout == JsonLayout::Indented ? Indent : OneLine, ' ', false,
                                     Json::error_handler_t::replace);
}

Value ParseJson(std::string_view text)
{
    return Parse(std::span(text), Json::input_format_t::json);
}

std::vector<std::uint8_t> WriteBson(const Value& value)
{
    return Json::to_bson(ToLibraryForm(value));
}

Value ParseBson(std::span<const std::uint8_t> bytes)
{
    return Parse(bytes, Json::input_format_t::bson);
}

}  // namespace engine
