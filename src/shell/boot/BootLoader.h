// Makes one copy of a template, however many scenes ask for it, and then removes its own object.
#pragma once

#include "core/Engine.h"
#include "engine/injection/Container.h"

namespace VEXO {

/// It acts while its scene installs, before anything in the scene is injected, so that the scene finds the services
/// that the copy binds. Those of a kept copy go into the root container. One that misses the install, in a template
/// copied later or on an object activated later, acts when it is created.
class BootLoader final : public Installer {
public:
    static void Describe(TypeBuilder<BootLoader>& type);

    /// Whether a live copy bears the template's name.
    static bool InstanceExist(const SceneObject& prefab);
    /// Counts the object as the copy of its name, unless there already is one.
    static bool AddInstance(SceneObject& instance);

    void InstallBindings(Container& container) override;

private:
    void OnCreated() override;
    /// Copies the template into `scene`, or into the persistent scene when the copy is kept, unless a copy lives.
    void Boot(Scene& scene);

    Handle<SceneObject> m_PrefabToInstantiate;
    bool m_KeepAlive = false;
    /// The object lives on until the end of the frame, and is created after its install.
    bool booted = false;
};

}  // namespace VEXO
