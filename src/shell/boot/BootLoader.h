// Makes one copy of a template, however many scenes ask for it, and then removes its own object.
#pragma once

#include "core/Engine.h"

namespace VEXO {

class BootLoader final : public Component {
public:
    static void Describe(TypeBuilder<BootLoader>& type);

    /// Whether a live copy bears the template's name.
    static bool InstanceExist(const SceneObject& prefab);
    /// Counts the object as the copy of its name, unless there already is one.
    static bool AddInstance(SceneObject& instance);

private:
    void OnCreated() override;

    Handle<SceneObject> m_PrefabToInstantiate;
    bool m_KeepAlive = false;
};

}  // namespace VEXO
