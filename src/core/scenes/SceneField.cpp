/*
 * Looks the scene up by name at each call instead of keeping a pointer.
 */
#include "core/scenes/SceneField.h"

#include "engine/scenes/Scenes.h"

namespace VEXO {

Scene* SceneField::GetScene() const
{
    return GetScenes().Find(sceneName);
}

}  // namespace VEXO
