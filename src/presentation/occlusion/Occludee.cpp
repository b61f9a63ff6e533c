/*
 * Stores a target's box and finds a target's record in a list by linear search.
 */
#include "presentation/occlusion/Occludee.h"

#include "engine/reflection/TypeBuilder.h"

namespace VEXO::Castellune {

void Occludee::Describe(TypeBuilder<Occludee>& type)
{
    type.Field("target", &Occludee::target).Field("bounded", &Occludee::bounded).Field("bounds", &Occludee::bounds);
}

void Occludee::SetBounds(const Bounds& value)
{
    bounds = value;
    bounded = !Approximately(value.size, Vec3());
}

// The pointer leads into the vector, so adding or erasing records can invalidate it.
Occludee* FindOccludee(std::vector<Occludee>& occludees, const Transform* target)
{
    const auto found = std::ranges::find_if(occludees, [target](const Occludee& o) { return o.target == target; });
    return found != occludees.end() ? &*found : nullptr;
}

}  // namespace VEXO::Castellune
