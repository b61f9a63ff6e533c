// Finding the objects that a script names. Each name of a path lies anywhere below the one before it, and the first
// may be a scene's. "Name#2" is the second of that name.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "drive/Session.h"
#include "engine/objects/SceneObject.h"

namespace drive {

/// The active ones first, and otherwise in tree order.
std::vector<SceneObject*> FindObjects(std::string_view path);
/// The first of them. Throws `Failure` when there is none.
SceneObject& FindObject(std::string_view path);

/// A screen point at which a tap would now reach one of them.
std::optional<Vec2> FindTapPoint(std::string_view path);

}  // namespace drive
