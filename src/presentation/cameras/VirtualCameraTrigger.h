// The zones that switch the virtual camera on their object.
#pragma once

#include "core/objects/IDependencies.h"

namespace engine {
class Collider2D;
class Overlay;
}  // namespace engine

namespace VEXO::Castellune {

class VirtualCameraTrigger : public Component, public IDependencies {
public:
    static void Describe(TypeBuilder<VirtualCameraTrigger>& type);

    /// Asked every frame, with the world position of the camera system's target.
    virtual bool UpdateTrigger(Vec3 position) = 0;

    void CheckDependencies() override {}
    void RefreshDependencies() override {}

protected:
    void OnLoaded() override { RefreshDependencies(); }
    void OnCreated() override { CheckDependencies(); }
};

class VirtualCameraBoundsTrigger final : public VirtualCameraTrigger {
public:
    static void Describe(TypeBuilder<VirtualCameraBoundsTrigger>& type);

    bool UpdateTrigger(Vec3 position) override { return bounds.Contains(position); }

private:
    /// In the world; its depth counts too.
    Bounds bounds;
};

class VirtualCameraCollider2DTrigger final : public VirtualCameraTrigger {
public:
    static void Describe(TypeBuilder<VirtualCameraCollider2DTrigger>& type);

    bool UpdateTrigger(Vec3 position) override;
    /// Its zone, in green while the target is inside.
    void DrawGizmo(Overlay& overlay) const;

    void CheckDependencies() override;
    void RefreshDependencies() override;

private:
    Handle<Collider2D> collider;
    bool gizmos = true;
    bool triggered = false;
};

}  // namespace VEXO::Castellune
