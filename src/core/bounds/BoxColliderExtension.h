// Fits a box collider around what is drawn. A null collider is harmless.
#pragma once

#include "core/objects/GameObjectExtension.h"

namespace engine {
class BoxCollider;
}

namespace VEXO::BoxColliderExtension {

using GameObjectExtension::ObjectList;

/// Around the collider's own object and what is below it. `depth` is in the collider's own space.
void FitWithRenderer(BoxCollider* collider, float depth = 1.0F, const ObjectList& leftOut = {});
void FitWithRenderer(BoxCollider* collider, SceneObject& root, float depth = 1.0F);
/// Throws `ArgumentOutOfRangeError` without any object.
void FitWithRenderer(BoxCollider* collider, const ObjectList& objects, float depth = 1.0F,
                     const ObjectList& leftOut = {});
void FitWithRenderer(BoxCollider* collider, float depth, const ObjectList& leftOut, const ObjectList& objects);

}  // namespace VEXO::BoxColliderExtension
