/*
 * Describes the records in the backend's replies, and converts the error dictionary to and from a
 * generic value. The dictionary has a codec of its own because its keys are data rather than fixed
 * fields. Both directions walk the entries in sequence, which keeps their order.
 */
#include "services/backend/BackendResponse.h"

#include "engine/reflection/TypeBuilder.h"

namespace VEXO::Castellune::Backend {

void BackendError::Describe(TypeBuilder<BackendError>& type)
{
    type.Field("message", &BackendError::message).Field("code", &BackendError::code);
}

std::string BackendErrorDictionary::ToString() const
{
    std::string text;
    for (const auto& [key, errors] : entries) {
        text += key + " errors:\n";
        for (const BackendError& error : errors) {
            text += fmt::format("- {} ({})", error.message, error.code);
        }
    }
    return text;
}

void Diploma::Describe(TypeBuilder<Diploma>& type)
{
    type.Field("request_uuid", &Diploma::request_uuid);
}

}  // namespace VEXO::Castellune::Backend

namespace engine {

using VEXO::Castellune::Backend::BackendError;
using VEXO::Castellune::Backend::BackendErrorDictionary;

Value Codec<BackendErrorDictionary>::Encode(const Dictionary& errors)
{
    Value::Map map;
    for (const auto& [key, list] : errors.entries) {
        // The qualified name is needed, since a bare `Encode` in here would find this codec's own
        // member.
        map.emplace_back(key, engine::Encode(list));
    }
    return map;
}

void Codec<BackendErrorDictionary>::Decode(const Value& value, Dictionary& errors, const Reader& reader)
{
    // Drops what the target held before, so that decoding replaces the errors instead of adding to
    // them.
    errors.entries.clear();
    for (const auto& [key, list] : value.AsMap()) {
        // A key with an empty list still becomes an entry, and that alone makes `HasError` true.
        errors.entries.emplace_back(key, DecodeAs<std::vector<BackendError>>(list, reader));
    }
}

}  // namespace engine
