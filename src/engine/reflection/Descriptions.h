// What the engine's own sources need of reflection beyond its public face.
#pragma once

#include "engine/reflection/Codec.h"

namespace engine {

/// The description of an object's run-time type; its `type` is null when there is none.
Instance TryInstanceOf(Object& object);

/// Copies every field between two things of one type, passing the links through `reader`.
void CopyFields(Instance from, Instance to, const Reader& reader);

/// Calls `visit` with each base of the instance, the furthest first, and then with the instance itself.
template <class Visit>
void ForEachLevel(Instance instance, const Visit& visit)
{
    for (const Type::Base& base : instance.type->bases) {
        ForEachLevel({base.upcast(instance.address), base.type}, visit);
    }
    visit(instance);
}

}  // namespace engine
