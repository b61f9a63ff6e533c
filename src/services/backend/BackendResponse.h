// What the backend answers: an action's data, or errors by the field that caused them.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/Engine.h"
#include "engine/reflection/Codec.h"

namespace VEXO::Castellune::Backend {

struct BackendError {
    static void Describe(TypeBuilder<BackendError>& type);

    bool operator==(const BackendError&) const = default;

    std::string message;
    std::string code;
};

struct BackendErrorDictionary {
    using Entry = std::pair<std::string, std::vector<BackendError>>;

    std::string ToString() const;

    /// In the order of the reply.
    std::vector<Entry> entries;
};

template <class T>
struct BackendResponse {
    bool HasError() const { return !errors.entries.empty(); }

    std::optional<T> data;
    BackendErrorDictionary errors;
};

struct Diploma {
    /// A reply with neither errors nor this record is refused, so its receiver may rely on `data`.
    static constexpr bool RequiredInReply = true;

    static void Describe(TypeBuilder<Diploma>& type);

    std::string request_uuid;
};

}  // namespace VEXO::Castellune::Backend

template <>
struct engine::Codec<VEXO::Castellune::Backend::BackendErrorDictionary> {
    using Dictionary = VEXO::Castellune::Backend::BackendErrorDictionary;

    static Value Encode(const Dictionary& errors);
    static void Decode(const Value& value, Dictionary& errors, const Reader& reader);
};
