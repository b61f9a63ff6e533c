/*
 * Lists the transforms between an object and its root by following the parent links.
 */
#include "core/objects/GameObjectUtils.h"

#include <algorithm>

namespace VEXO::GameObjectUtils {

std::vector<Transform*> GetHierarchyUp(const SceneObject& object)
{
    std::vector<Transform*> transforms;
    for (const SceneObject* step = &object; step != nullptr; step = step->Parent()) {
        transforms.push_back(&step->transform());
    }
    return transforms;
}

std::vector<Transform*> GetHierarchyUpFromRoot(const SceneObject& object)
{
    auto transforms = GetHierarchyUp(object);
    // For Home/Panel/Button the climb gives Button, Panel, Home, and the reversal Home, Panel,
    // Button.
    std::ranges::reverse(transforms);
    return transforms;
}

}  // namespace VEXO::GameObjectUtils
