/*
 * Turns a configuration record into a configured copy of a template: load, copy, find the
 * configurable component, configure it.
 */
#include "legacy/factories/ConfigFactories.h"

#include "core/objects/GameObjectExtension.h"
#include "engine/content/Resources.h"
#include "engine/objects/Instantiate.h"

using namespace engine;
using VEXO::GameObjectExtension::GetConfigurable;

Handle<SceneObject> FactoryPrefabGo::FindOrInstantiate(const std::shared_ptr<IConfig>& record)
{
    if (!Factories::CheckRecord(record.get())) {
        return nullptr;
    }
    // A name given to the factory wins over the record's. Without one, a record named "Door" loads
    // "Prefab/Door".
    const std::string path = "Prefab/" + (m_PrefabName.empty() ? record->Name() : m_PrefabName);
    const SceneObject* original = GetResources().Load<SceneObject>(path);
    if (original == nullptr) {
        throw ArgumentError("The object to copy is missing: " + path);
    }
    SceneObject& copy = Instantiate(original);
    IConfigurable* configurable = GetConfigurable(copy);
    if (configurable == nullptr) {
        Log::Warning("There is nothing to configure in " + path);
        // The copy exists by now, so returning null alone would leave it behind unconfigured.
        DestroyNow(&copy);
        return nullptr;
    }
    configurable->Configure(record);
    return &copy;
}

Handle<IConfigurable> FactoryPrefab::FindOrInstantiate(const std::shared_ptr<IConfig>& record)
{
    // Built without a name, so that the record's name picks the template.
    const Handle<SceneObject> copy = FactoryPrefabGo().FindOrInstantiate(record);
    return copy ? GetConfigurable(*copy) : nullptr;
}
