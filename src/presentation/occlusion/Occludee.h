// Something that scenery must not hide, such as the hero.
#pragma once

#include "core/Engine.h"

namespace VEXO::Castellune {

struct Occludee {
    static void Describe(TypeBuilder<Occludee>& type);

    /// The box, centred on where the target is now.
    Bounds GetBounds() const { return {target->Position(), bounds.size}; }
    /// A box without size makes it unbounded.
    void SetBounds(const Bounds& value);

    Handle<Transform> target;
    /// Whether occluders that `bounds` does not touch may skip the exact test.
    bool bounded = false;
    Bounds bounds;
};

/// The record of a target, or null.
Occludee* FindOccludee(std::vector<Occludee>& occludees, const Transform* target);

}  // namespace VEXO::Castellune
