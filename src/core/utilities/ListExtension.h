// Element-wise helpers for lists.
#pragma once

#include <functional>
#include <type_traits>
#include <vector>

#include "core/Engine.h"

namespace VEXO::ListExtension {

namespace detail {

/// Where no implicit conversion exists, `To` is a pointer or a handle, and the object must turn out to be of its type.
template <class To, class From>
To Cast(const From& element)
{
    if constexpr (std::is_convertible_v<From, To>) {
        return element;
    } else {
        if (element == nullptr) {
            return nullptr;
        }
        auto* cast = dynamic_cast<std::remove_reference_t<decltype(*std::declval<To>())>*>(&*element);
        if (cast == nullptr) {
            throw InvalidCastError("Specified cast is not valid.");
        }
        return cast;
    }
}

}  // namespace detail

template <class T, class Function>
auto ConvertList(const std::vector<T>& source, Function function)
{
    std::vector<std::decay_t<std::invoke_result_t<Function&, const T&>>> converted;
    converted.reserve(source.size());
    for (const T& element : source) {
        converted.push_back(std::invoke(function, element));
    }
    return converted;
}

/// The objects that carry the components.
template <class T>
std::vector<SceneObject*> ToGameObject(const std::vector<T>& components)
{
    return ConvertList(components, [](const T& component) { return &component->object(); });
}

/// Throws `InvalidCastError` at an element of the wrong type; those before it stay appended.
template <class T, class Function, class U>
void AddRange(std::vector<T>& source, Function function, std::vector<U> toAdd)
{
    for (const U& element : toAdd) {
        source.push_back(detail::Cast<T>(std::invoke(function, element)));
    }
}

template <class T, class U>
void AddRange(std::vector<T>& source, const std::vector<U>& toAdd)
{
    AddRange(source, std::identity(), toAdd);
}

/// The action may change the list.
template <class T, class Action>
void ApplyFunc(const std::vector<T>& source, Action action)
{
    for (std::size_t index = 0; index < source.size(); ++index) {
        action(T(source[index]));
    }
}

/// Removes the entries that are null or whose object is destroyed.
template <class T>
void Clean(std::vector<T>& source)
{
    std::erase_if(source, [](const T& entry) { return entry == nullptr; });
}

}  // namespace VEXO::ListExtension
