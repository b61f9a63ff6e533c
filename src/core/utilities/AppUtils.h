// Small helpers for lists, texts, rotations and keys.
#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Engine.h"
#include "core/utilities/ListExtension.h"
#include "engine/input/Key.h"
#include "engine/runtime/Random.h"

namespace VEXO::AppUtils {

enum class SplitOptions { None, RemoveEmptyEntries };

/// Splits at any of the separator characters. Empty parts are dropped unless the options keep them.
std::vector<std::string> SplitText(std::string_view input, std::string_view separators);
std::vector<std::string> SplitText(std::string_view input, SplitOptions options, std::string_view separators);

template <class Convert>
auto Split(std::string_view input, SplitOptions options, Convert convert, std::string_view separators)
{
    return ListExtension::ConvertList(SplitText(input, options, separators), convert);
}

template <class Convert>
auto Split(std::string_view input, Convert convert, std::string_view separators)
{
    return ListExtension::ConvertList(SplitText(input, separators), convert);
}

/// A random element. Throws `ArgumentOutOfRangeError` for an empty list.
template <class T>
T GetElt(const std::vector<T>& list)
{
    if (list.empty()) {
        throw ArgumentOutOfRangeError("Cannot draw from an empty list.");
    }
    return list[GetRandom().Range(0, static_cast<int>(list.size()))];
}

template <class T>
T GetElt(std::vector<T>& list, bool remove)
{
    if (!remove || list.empty()) {
        return GetElt(list);
    }
    const auto drawn = list.begin() + GetRandom().Range(0, static_cast<int>(list.size()));
    T element = std::move(*drawn);
    list.erase(drawn);
    return element;
}

/// The elements in random order. `list` is left empty.
template <class T>
std::vector<T> RandomList(std::vector<T>& list)
{
    std::vector<T> shuffled;
    shuffled.reserve(list.size());
    while (!list.empty()) {
        shuffled.push_back(GetElt(list, true));
    }
    return shuffled;
}

template <class T>
int GetOccurence_LL(const T& value, const std::vector<T>& list)
{
    return static_cast<int>(std::count(list.begin(), list.end(), value));
}

template <class T>
void CleanListMh(std::vector<Handle<T>>& list)
{
    ListExtension::Clean(list);
}

using ObjectAction = std::function<void(SceneObject&)>;

/// Hands each live object to `action`, has it destroyed at the end of the frame, and empties the list.
void ClearGOList(std::vector<Handle<SceneObject>>& objects, const ObjectAction& action = {});

/// The same for the objects that carry the components.
template <class T>
void ClearGOListMh(std::vector<Handle<T>>& components, const ObjectAction& action = {})
{
    auto objects = ListExtension::ConvertList(components, [](const Handle<T>& component) {
        return Handle<SceneObject>(component ? &component->object() : nullptr);
    });
    ClearGOList(objects, action);
    components.clear();
}

/// `min`, `min + step` and so on, up to and including `max`. Throws `ArgumentError` unless the step is positive.
std::vector<int> CreateIntList(int min, int max, int step = 1);

/// Takes the whole units out of a positive `value`, and gives their number.
int NbrV(float& value, float unit);
int NbrV_LL(float& value, float unit, const std::function<int(float)>& round);

void SetYRot(SceneObject& object, float degrees);
void SetZRot(SceneObject& object, float degrees, bool local = true);

/// Whether the key went down in this frame while a control key is held.
bool CrthTouchDown(Key key);

}  // namespace VEXO::AppUtils
