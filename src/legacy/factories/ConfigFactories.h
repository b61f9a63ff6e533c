// The factories that make or find something for a configuration record, and configure it. A null record gives null.
#pragma once

#include <memory>
#include <string>

#include "engine/scenes/Scenes.h"
#include "legacy/factories/FactoryRegister.h"

/// Makes a plain object.
template <class T>
class FactoryConfigurableBase : public IFactoryConfig<T, std::shared_ptr> {
public:
    std::shared_ptr<T> FindOrInstantiate(const std::shared_ptr<IConfig>& record) override
    {
        if (!Factories::CheckRecord(record.get())) {
            return nullptr;
        }
        auto made = std::make_shared<T>();
        made->Configure(record);
        return made;
    }
};

/// Makes nothing: it configures the first `U` on an active object, provided that is configurable.
template <class U>
class FactoryFindAndConfigure : public IFactoryConfig<IConfigurable> {
public:
    engine::Handle<IConfigurable> FindOrInstantiate(const std::shared_ptr<IConfig>& record) override
    {
        auto* found = dynamic_cast<IConfigurable*>(engine::GetScenes().FindFirst<U>());
        if (!Factories::CheckRecord(record.get()) || found == nullptr) {
            return nullptr;
        }
        found->Configure(record);
        return found;
    }
};

/// Copies a template of the folder "Prefab" into the active scene. A missing one throws `ArgumentError`; a copy with
/// nothing to configure is logged and destroyed.
class FactoryPrefabGo : public IFactoryConfig<engine::SceneObject> {
public:
    /// Without a name, each record names its own template.
    explicit FactoryPrefabGo(std::string prefabName = {}) : m_PrefabName(std::move(prefabName)) {}

    engine::Handle<engine::SceneObject> FindOrInstantiate(const std::shared_ptr<IConfig>& record) override;

private:
    std::string m_PrefabName;
};

/// The same for the template that the record names, giving the component that was configured.
class FactoryPrefab : public IFactoryConfig<IConfigurable> {
public:
    engine::Handle<IConfigurable> FindOrInstantiate(const std::shared_ptr<IConfig>& record) override;
};
