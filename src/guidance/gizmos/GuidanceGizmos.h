#pragma once

#include "core/Engine.h"

namespace VEXO {

/// A debug overlay. While it is enabled it draws every `IGuidanceGizmo` of the loaded scenes.
class GuidanceGizmos final : public Component {
public:
    static void Describe(TypeBuilder<GuidanceGizmos>& type);

private:
    void OnEnabled() override;
    void OnDisabled() override;
};

}  // namespace VEXO
