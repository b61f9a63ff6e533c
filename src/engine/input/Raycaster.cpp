/*
 * Describes the raycaster components to the type system and evaluates their switches.
 */
#include "engine/input/Raycaster.h"

#include <algorithm>

#include "engine/reflection/TypeBuilder.h"

namespace engine {

void Raycaster::Describe(TypeBuilder<Raycaster>& type)
{
    type.Base<Component>();
}

// One disabled raycaster is enough; with none at all, `all_of` holds and the result is false.
bool Raycaster::IsSwitchedOff(const SceneObject& object)
{
    return !std::ranges::all_of(object.GetComponentsInParent<Raycaster>(), &Raycaster::IsEnabled);
}

void CanvasRaycaster::Describe(TypeBuilder<CanvasRaycaster>& type)
{
    type.Base<Raycaster>();
}

void WorldRaycaster::Describe(TypeBuilder<WorldRaycaster>& type)
{
    type.Base<Raycaster>();
}

}  // namespace engine
