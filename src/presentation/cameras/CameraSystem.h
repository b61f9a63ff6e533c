// The scene's camera service.
#pragma once

#include "core/Engine.h"
#include "shell/boot/ServiceInstaller.h"

namespace VEXO::Castellune {

class CameraSystem final : public Component {
public:
    static void Describe(TypeBuilder<CameraSystem>& type);

    /// What the cameras keep in view.
    Transform* Follow() const { return follow; }
    void SetFollow(Transform* target);

private:
    Handle<Transform> follow;
};

class CameraSystemInstaller final : public ServiceInstaller<CameraSystem> {
public:
    static void Describe(TypeBuilder<CameraSystemInstaller>& type);
};

}  // namespace VEXO::Castellune
