#include "engine/reflection/Json.h"

#include <nlohmann/json.hpp>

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
    bool number_float(double value, const std::string&) override { return Put(value); }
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
        throw FormatError(error.what());
    }

    Value result;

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
Value Parse(std::span<const Byte> bytes, Json::input_format_t format)
{
    ValueBuilder builder;
    if (!Json::sax_parse(bytes.data(), bytes.data() + bytes.size(), &builder, format)) {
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
