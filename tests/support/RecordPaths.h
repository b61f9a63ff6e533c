// The places of the values inside a stored record, for tests that damage one value at a time and read what came back.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/reflection/Value.h"

/// The names from a record down to one of its values; a list's entry is named by its index.
using RecordPath = std::vector<std::string>;

/// The step that enters a text holding JSON as the value that it holds, as savers store their fields.
inline constexpr std::string_view InText = "(text)";

struct PathsWanted {
    /// Whether every map and list below the record is a place of its own, besides what it holds. Otherwise the places
    /// are the values that hold nothing further, the record itself where it is one.
    bool containers = false;
    /// Whether a text that holds JSON is entered through `InText`.
    bool intoTexts = false;
};

/// Every place of the record, in the order in which it is written.
std::vector<RecordPath> PathsOf(const engine::Value& record, PathsWanted wanted);
/// The value at the place; none where the path leads nowhere.
std::optional<engine::Value> At(const engine::Value& record, const RecordPath& path);
/// The record as a stored text, with the value at the place written as `damage`, a JSON text that may be broken.
std::string Damaged(engine::Value record, const RecordPath& path, std::string_view damage);
