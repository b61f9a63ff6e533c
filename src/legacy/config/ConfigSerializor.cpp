#include "legacy/config/ConfigSerializor.h"

#include <algorithm>

#include "engine/reflection/TypeBuilder.h"
#include "engine/scenes/Scenes.h"
#include "legacy/config/ConfigCodec.h"

using namespace engine;

ConfigSerializor::ConfigSerializor(std::shared_ptr<FactoryRegister<IConfigurable>> factories)
    : m_FactoryR(std::move(factories))
{
}

void ConfigSerializor::RegisterConfigurable(const SceneObject& root, ConfigurableList& list)
{
    if (root.IsActiveInHierarchy()) {
        const auto found = root.GetComponentsInChildren<IConfigurable>();
        RegisterConfigurable(list, {found.begin(), found.end()});
    }
}

void ConfigSerializor::RegisterConfigurable(ConfigurableList& list, const ConfigurableList& more)
{
    for (const auto& configurable : more) {
        if (std::find(list.begin(), list.end(), configurable) == list.end()) {
            list.push_back(configurable);
        }
    }
}

ConfigurableList ConfigSerializor::GetSceneConfigurable(const TypeNames& kept, const TypeNames& dropped)
{
    ConfigurableList found;
    for (const Handle<IConfigurable> configurable : GetScenes().FindAll<IConfigurable>()) {
        const std::string typeName = TypeNameOf(*configurable.AsObject());
        if ((kept.empty() || std::ranges::count(kept, typeName) > 0) && std::ranges::count(dropped, typeName) == 0) {
            found.push_back(configurable);
        }
    }
    return found;
}

std::string ConfigSerializor::Serialize(const ConfigurableList& configurables)
{
    Clear();
    RegisterConfigurable(configurables);
    return m_Serializor.Serialize(Dump());
}

std::string ConfigSerializor::SerializeScene(const TypeNames& leftOut)
{
    return Serialize(GetSceneConfigurable({}, leftOut));
}

ConfigList ConfigSerializor::Dump() const
{
    ConfigList records;
    for (const auto& configurable : m_LInstantiated) {
        if (!configurable) {
            continue;
        }
        if (auto record = configurable->GetConfig()) {
            records.push_back(std::move(record));
        } else {
            Log::Warning("The null record of a " + TypeNameOf(*configurable.AsObject()) + " is skipped");
        }
    }
    return records;
}

ConfigurableList ConfigSerializor::Populate(const ConfigList& records)
{
    ConfigurableList made;
    for (const auto& record : records) {
        made.push_back(m_FactoryR->FindOrInstantiate(record));
    }
    return made;
}

std::optional<ConfigurableList> ConfigSerializor::Populate(const std::string& text)
{
    const auto records = m_Serializor.Deserialize<std::optional<ConfigList>>(text);
    return records ? std::optional(Populate(*records)) : std::nullopt;
}
