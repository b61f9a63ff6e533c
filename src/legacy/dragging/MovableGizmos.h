#pragma once

#include "core/Engine.h"

namespace VEXO::Interaction {

/// A debug overlay. While it is enabled it draws, for every `Movable` of the loaded scenes whose `drawGizmos` is set,
/// its origin, its smoothed position and its target. The players' view never shows them.
class MovableGizmos final : public Component {
public:
    static void Describe(TypeBuilder<MovableGizmos>& type);

private:
    void OnEnabled() override;
    void OnDisabled() override;
};

}  // namespace VEXO::Interaction
