/*
 * Turns one member of a component into text and back through reflection. The member's type chooses
 * the form: plain text for flags, numbers and strings, JSON for the rest, and for a linked data
 * asset a map of its fields. Loading parses the text, compares its form with the member's present
 * value before it sets anything, and then reads the member back to tell whether the value was
 * taken unchanged. The codec at the end reads the reference to such a member, either as a map or
 * as one "Component.member" string.
 */
#include "shell/saves/SaveableField.h"

#include "engine/base/Text.h"
#include "engine/reflection/Json.h"
#include "engine/reflection/TypeBuilder.h"

namespace VEXO {
namespace {

const Member& FindMember(const SaveableField& field)
{
    const Member* member = InstanceOf(*field.component).type->FindMember(field.name);
    if (member == nullptr) {
        throw InvalidOperationError(fmt::format("no field or property {} ({}).{} found", field.component->object().name,
                                                TypeNameOf(*field.component), field.name));
    }
    return *member;
}

// Null both for a value that is no link and for a link to something other than a data asset.
DataAsset* AssetIn(const Value& value)
{
    const auto* link = value.If<Handle<Object>>();
    return link != nullptr ? link->As<DataAsset>() : nullptr;
}

std::string ToText(const Value& value, const std::type_info& type)
{
    if (type == typeid(bool)) {
        return value.AsBool() ? "True" : "False";
    }
    if (type == typeid(float)) {
        // Seven significant digits: 0.1F gives "0.1", and 16777216 gives "1.677722E+07". `Load`
        // relies on this rounding when it compares values.
        return fmt::format("{:.7G}", value.AsNumber());
    }
    if (type == typeid(std::string)) {
        return value.AsText();
    }
    DataAsset* asset = AssetIn(value);
    return WriteJson(asset != nullptr ? EncodeMembers(InstanceOf(*asset)) : value);
}

bool IsPlainNumberOrFlag(const std::type_info& type)
{
    return type == typeid(bool) || type == typeid(int) || type == typeid(float);
}

// Flags are read in any case, so the "True" that `ToText` writes fits. A whole number outside the
// range of int, such as 3000000000, is refused rather than cut down, and "0,5" reads as 0.5.
std::optional<Value> ParsePlain(std::string_view text, const std::type_info& type)
{
    if (type == typeid(bool)) {
        if (const std::string word = ToLower(text); word == "true" || word == "false") {
            return word == "true";
        }
    } else if (type == typeid(int)) {
        if (const auto number = ParseInteger(text); number && std::in_range<int>(*number)) {
            return *number;
        }
    } else if (const auto number = ParseNumber(ReplaceAll(text, ",", "."))) {
        // Older saves carry the decimal separator of the device that wrote them.
        return *number;
    }
    return std::nullopt;
}

/// Null for a text that does not fit a property.
std::optional<Value> FromText(const std::string& text, const Member& member)
{
    const std::type_info& type = *member.valueType;
    // A string is returned before any trimming or parsing, so its spaces survive.
    if (type == typeid(std::string)) {
        return text;
    }
    if (!IsPlainNumberOrFlag(type)) {
        return ParseJson(text);
    }
    if (const auto value = ParsePlain(Trim(text), type)) {
        return *value;
    }
    if (member.isField) {
        throw FormatError(fmt::format("The saved value '{}' does not fit {}", text, member.name));
    }
    return std::nullopt;
}

/// A saved text of another form than the member's own, such as a number for a position, is no value of it, although
/// content may spell a position so.
enum class Form { Single, List, Map };

// Numbers, flags, texts and null all count as `Single`; this check does not tell them apart.
Form FormOf(const Value& value)
{
    return value.If<Value::Map>() != nullptr    ? Form::Map
           : value.If<Value::List>() != nullptr ? Form::List
                                                : Form::Single;
}

}  // namespace

void SaveableField::Describe(TypeBuilder<SaveableField>& type)
{
    type.Field("component", &SaveableField::component)
        .Field("name", &SaveableField::name)
        .Field("stripAssets", &SaveableField::stripAssets)
        .Field("formerlySerializedAs", &SaveableField::formerlySerializedAs);
}

SaveDataField SaveableField::Save() const
{
    const Member& member = FindMember(*this);
    return {TypeNameOf(*component), name, ToText(member.Get(InstanceOf(*component)), *member.valueType)};
}

bool SaveableField::Load(const SaveDataField& data) const
{
    // Only the text `d` of the record is used, and the member is found by this field's own name,
    // so the caller must pair each record with its field.
    const Member& member = FindMember(*this);
    const Instance owner = InstanceOf(*component);
    const std::optional<Value> read = FromText(data.d, member);
    const Value current = member.Get(owner);
    // The linked asset is not replaced: the saved fields are decoded into the one that the member
    // links to now. If it links to none, a saved map does not fit and throws.
    DataAsset* asset = AssetIn(current);
    // An asset's fields are saved as a map of them.
    if (read && FormOf(*read) != (asset != nullptr ? Form::Map : FormOf(current))) {
        throw FormatError(fmt::format("The saved value '{}' does not fit {}", data.d, member.name));
    }
    // The fallback is reached only by a number or flag property whose text did not parse: "abc"
    // for an int property sets 0, and the result is false.
    Value value = read.value_or(*member.valueType == typeid(bool) ? Value(false) : Value(0));
    if (asset != nullptr) {
        DecodeMembers(value, InstanceOf(*asset));
        // The member holds a link, so the map just decoded gives way to the link before `Set`.
        value = Handle<Object>(asset);
    }
    member.Set(owner, value);
    // An owner whose setter brings a saved number or flag within its range, such as a count below 0 or a time that is
    // no number, has not taken it as it stands either.
    const std::type_info& type = *member.valueType;
    // Compared as text, so that a float and the wider number it was read from agree at seven
    // digits. A setter that turns a saved -3 into 0 gives "0" against "-3", and the value counts
    // as not taken.
    const bool taken = !IsPlainNumberOrFlag(type) || ToText(member.Get(owner), type) == ToText(value, type);
    return read.has_value() && taken;
}

}  // namespace VEXO

namespace engine {

using VEXO::SaveableField;

Value Codec<SaveableField>::Encode(const SaveableField& field)
{
    return EncodeMembers({const_cast<SaveableField*>(&field), &TypeOf<SaveableField>()});
}

void Codec<SaveableField>::Decode(const Value& value, SaveableField& field, const Reader& reader)
{
    const auto* shortForm = value.If<std::string>();
    if (shortForm == nullptr) {
        DecodeMembers(value, {&field, &TypeOf<SaveableField>()}, reader);
        return;
    }
    // Splits at the last dot, so "A.B.value" names the member "value" of "A.B".
    const std::size_t dot = shortForm->rfind('.');
    if (dot == std::string::npos) {
        throw FormatError("A saved field is written Component.member, not " + *shortForm);
    }
    const std::string component = shortForm->substr(0, dot);
    // A component without a colon gets the prefix ".:", so "Door.open" links to ".:Door", while
    // one that has a colon is used as written.
    Value link = component.find(':') == std::string::npos ? ".:" + component : component;
    // The link is a new value and would otherwise lack the origin of the text it was cut from.
    link.origin = value.origin;
    engine::Decode(link, field.component, reader);
    field.name = shortForm->substr(dot + 1);
}

}  // namespace engine
