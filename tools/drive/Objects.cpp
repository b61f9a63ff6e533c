/*
 * Finds scene objects by a path of names split at '/', searching the persistent scene as well as
 * the others. Each step looks at any depth below what the step before it found, so "A/B" also
 * matches a B deep inside A. Active objects come first, which decides what FindObject returns,
 * while FindTapPoint tries the matches in turn until one can be tapped.
 */
#include "drive/Objects.h"

#include <fmt/format.h>

#include "engine/base/Text.h"
#include "engine/input/EventSystem.h"
#include "engine/scenes/Scenes.h"

namespace drive {
namespace {

void Collect(SceneObject& object, std::string_view name, std::vector<SceneObject*>& found)
{
    // Starts can lie inside one another when a step matched nested objects, so the same object may
    // be reached twice.
    if (object.name == name && std::ranges::find(found, &object) == found.end()) {
        found.push_back(&object);
    }
    for (int index = 0; index < object.ChildCount(); ++index) {
        Collect(object.Child(index), name, found);
    }
}

/// The objects on and below `starts` that one step of a path names.
std::vector<SceneObject*> FindStep(const std::vector<SceneObject*>& starts, std::string_view step)
{
    // "Coin#2" means the second Coin. If no number follows the mark, the whole step is taken as a
    // name.
    const std::size_t mark = step.rfind('#');
    const auto ordinal = mark != std::string_view::npos ? ParseInteger(step.substr(mark + 1)) : std::nullopt;
    std::vector<SceneObject*> found;
    for (SceneObject* start : starts) {
        Collect(*start, ordinal ? step.substr(0, mark) : step, found);
    }
    // Must come before the ordinal is applied, so that numbering from 1 counts active objects
    // first.
    std::ranges::stable_partition(found, &SceneObject::IsActiveInHierarchy);
    if (!ordinal) {
        return found;
    }
    // An ordinal of 0 or past the end finds nothing.
    return *ordinal >= 1 && *ordinal <= std::ssize(found) ? std::vector{found[*ordinal - 1]}
                                                          : std::vector<SceneObject*>();
}

}  // namespace

std::vector<SceneObject*> FindObjects(std::string_view path)
{
    std::vector<SceneObject*> starts;
    for (const Scene* scene : GetScenes().WithPersistent()) {
        // The top object is itself a start, so a path may begin with its name.
        starts.push_back(&scene->Top());
    }
    std::vector<SceneObject*> found;
    for (const std::string& step : Split(path, '/')) {
        found = FindStep(starts, step);
        starts.clear();
        for (const SceneObject* object : found) {
            std::ranges::copy(object->Children(), std::back_inserter(starts));
        }
    }
    // An object that is named like its scene comes before the scene.
    std::ranges::stable_partition(found,
                                  [](const SceneObject* object) { return object != &object->GetScene()->Top(); });
    return found;
}

SceneObject& FindObject(std::string_view path)
{
    const auto found = FindObjects(path);
    if (found.empty()) {
        throw Failure(fmt::format("there is no object '{}'", path));
    }
    return *found.front();
}

std::optional<Vec2> FindTapPoint(std::string_view path)
{
    for (const SceneObject* object : FindObjects(path)) {
        if (const auto point = object->IsActiveInHierarchy() ? GetEventSystem().FindTapPoint(*object) : std::nullopt) {
            return point;
        }
    }
    return std::nullopt;
}

}  // namespace drive
