/*
 * Lists the places inside a stored record, reads the value at one of them, and writes the record
 * out again with one value spoilt. All of it shares one form of path: map names, list indices, and
 * InText where a text is parsed as JSON. CollectPaths builds such paths; At and Damaged cut them
 * at the first InText, let Find walk the part before it, and call themselves on the parsed text
 * for the rest.
 */
#include "support/RecordPaths.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/base/Text.h"
#include "engine/reflection/Json.h"

using namespace engine;

namespace {

// Judges by the first character alone: "{oops" goes to the parser, while "12" and a text with a
// blank before its brace stay plain texts.
bool HoldsJson(const std::string& text)
{
    return !text.empty() && (text.front() == '{' || text.front() == '[');
}

void CollectPaths(const Value& value, PathsWanted wanted, RecordPath& at, std::vector<RecordPath>& all)
{
    const auto enter = [&](std::string step, const Value& inner) {
        at.push_back(std::move(step));
        CollectPaths(inner, wanted, at, all);
        at.pop_back();
    };
    const auto* text = value.If<std::string>();
    if (wanted.intoTexts && text != nullptr && HoldsJson(*text)) {
        // A text that is entered gets no place of its own: for a field data holding {"a":1} the
        // places include data/(text)/a but not data.
        enter(std::string(InText), ParseJson(*text));  // The text stands for the value that it holds.
        return;
    }
    const auto* map = value.If<Value::Map>();
    const auto* list = value.If<Value::List>();
    const bool filled = (map != nullptr && !map->empty()) || (list != nullptr && !list->empty());
    // Without containers, the places are the values that hold nothing further, the record itself if it is one.
    if (wanted.containers ? !at.empty() : !filled) {
        all.push_back(at);
    }
    if (map != nullptr) {
        for (const auto& [name, inner] : *map) {
            enter(name, inner);
        }
    } else if (list != nullptr) {
        for (std::size_t index = 0; index < list->size(); ++index) {
            enter(std::to_string(index), (*list)[index]);
        }
    }
}

/// The value at a place that enters no text; null where the path leads nowhere.
Value* Find(Value& record, const RecordPath& path)
{
    Value* value = &record;
    for (const std::string& step : path) {
        if (auto* list = value->If<Value::List>()) {
            const std::size_t index = std::stoul(step);
            value = index < list->size() ? &(*list)[index] : nullptr;
        } else {
            value = const_cast<Value*>(value->Find(step));
        }
        if (value == nullptr) {
            return nullptr;
        }
    }
    return value;
}

}  // namespace

std::vector<RecordPath> PathsOf(const Value& record, PathsWanted wanted)
{
    RecordPath at;
    std::vector<RecordPath> all;
    CollectPaths(record, wanted, at, all);
    return all;
}

std::optional<Value> At(const Value& record, const RecordPath& path)
{
    const auto text = std::ranges::find(path, InText);
    Value found = record;
    const Value* outer = Find(found, RecordPath(path.begin(), text));
    if (outer == nullptr) {
        return std::nullopt;
    }
    if (text == path.end()) {
        return *outer;
    }
    return At(ParseJson(outer->AsText()), RecordPath(text + 1, path.end()));
}

std::string Damaged(Value record, const RecordPath& path, std::string_view damage)
{
    const auto text = std::ranges::find(path, InText);
    Value& at = *Find(record, RecordPath(path.begin(), text));
    if (text != path.end()) {
        // The inner text is spoilt first and then written as a string of the outer record, so the
        // outer JSON stays well formed.
        at = Damaged(ParseJson(at.AsText()), RecordPath(text + 1, path.end()), damage);
        return WriteJson(record);
    }
    constexpr std::string_view Mark = "@damage@";
    // A Value cannot hold broken JSON, so a mark goes in and its quoted form is replaced after
    // writing: {"a":1} with the damage [ at a becomes {"a":[}.
    at = std::string(Mark);
    return ReplaceAll(WriteJson(record), fmt::format("\"{}\"", Mark), damage);
}
