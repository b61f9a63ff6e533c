#pragma once

#include "core/Engine.h"

namespace VEXO::Orchard::Demo {

/// Swings its object from side to side about its parent's origin.
class UIMover final : public Component {
public:
    static void Describe(TypeBuilder<UIMover>& type);

private:
    void OnUpdate() override;

    /// In radians a second.
    float speed = 1.5F;
    float amplitude = 3.0F;
    float elapsed = 0.0F;
};

}  // namespace VEXO::Orchard::Demo
