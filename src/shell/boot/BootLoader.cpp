#include "shell/boot/BootLoader.h"

#include "engine/objects/Instantiate.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/runtime/Runtime.h"
#include "engine/scenes/Scenes.h"

namespace VEXO {
namespace {

struct BootedObjects {
    std::vector<Handle<SceneObject>> instances;
};

}  // namespace

void BootLoader::Describe(TypeBuilder<BootLoader>& type)
{
    type.Base<Installer>()
        .Field("m_PrefabToInstantiate", &BootLoader::m_PrefabToInstantiate)
        .Field("m_KeepAlive", &BootLoader::m_KeepAlive);
}

bool BootLoader::InstanceExist(const SceneObject& prefab)
{
    auto& instances = GetService<BootedObjects>().instances;
    std::erase(instances, nullptr);
    return std::ranges::any_of(instances, [&](const auto& instance) { return instance->name == prefab.name; });
}

bool BootLoader::AddInstance(SceneObject& instance)
{
    if (InstanceExist(instance)) {
        return false;
    }
    GetService<BootedObjects>().instances.emplace_back(&instance);
    return true;
}

void BootLoader::InstallBindings(Container& container)
{
    Boot(*container.GetScene());
}

void BootLoader::OnCreated()
{
    if (!booted) {
        Boot(*object().GetScene());
    }
}

void BootLoader::Boot(Scene& scene)
{
    booted = true;
    Destroy(&object());
    if (!m_PrefabToInstantiate || InstanceExist(*m_PrefabToInstantiate)) {
        return;
    }
    // Among the persistent scene's roots, the copy survives every load. It counts before its own installers run, so
    // that a loader of the same template inside it finds it, and does not copy it again without end.
    InstantiateWithInstallers(*m_PrefabToInstantiate, m_KeepAlive ? GetScenes().Persistent() : scene,
                              [](SceneObject& copy) { AddInstance(copy); });
}

}  // namespace VEXO
