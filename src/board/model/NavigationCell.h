#pragma once

#include "core/Engine.h"

namespace VEXO::Castellune {

/// Whether a tile lets pieces onto one of the cells it covers.
struct NavigationCell {
    static void Describe(TypeBuilder<NavigationCell>& type);

    Vec3i cell;
    bool navigable = false;
};

}  // namespace VEXO::Castellune
