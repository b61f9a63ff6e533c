// Where a scene object stands in its tree.
#pragma once

#include <string>
#include <vector>

#include "core/Engine.h"

namespace VEXO::GameObjectUtils {

/// Such as "Home/Canvas/Panel/Button". It ends every missing-reference message.
inline std::string GetPath(const SceneObject& object)
{
    return object.Path();
}

/// The object's own transform, then those of its ancestors up to the root.
std::vector<Transform*> GetHierarchyUp(const SceneObject& object);
std::vector<Transform*> GetHierarchyUpFromRoot(const SceneObject& object);

}  // namespace VEXO::GameObjectUtils
