// Tells whether the renderer on its object is on camera.
#pragma once

#include "core/objects/IDependencies.h"

namespace engine {
class Renderer;
}

namespace VEXO::Castellune {

class FrustumCuller final : public Component, public IDependencies {
public:
    static void Describe(TypeBuilder<FrustumCuller>& type);

    /// True while no camera sees it.
    bool Occluded() const { return occluded; }

    void CheckDependencies() override;
    void RefreshDependencies() override;

    Event<> BecameVisible;
    Event<> BecameInvisible;

private:
    void OnLoaded() override { RefreshDependencies(); }
    void OnStart() override;

    void SetOccluded(bool value);

    Handle<Renderer> renderer;
    /// Enabled only while it is on camera, such as the animator that sways a tree.
    std::vector<Handle<Component>> whileVisible;
    bool occluded = false;
};

}  // namespace VEXO::Castellune
