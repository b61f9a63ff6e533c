#pragma once

#include "core/Engine.h"

namespace engine {
class Overlay;
}

namespace VEXO {

/// A component with an unseen range or region, which `GuidanceGizmos` can show to whoever lays a map out.
class IGuidanceGizmo {
public:
    virtual ~IGuidanceGizmo() = default;
    virtual void DrawGizmo(Overlay& overlay) const = 0;

protected:
    static constexpr Color Red{1.0F, 0.0F, 0.0F};
    static constexpr Color Green{0.0F, 1.0F, 0.0F};
    static constexpr Color Blue{0.0F, 0.0F, 1.0F};
    static constexpr Color Cyan{0.0F, 1.0F, 1.0F};
    static constexpr Color Grey{0.5F, 0.5F, 0.5F};
};

}  // namespace VEXO
