// Writes the configurable components of the scenes as JSON, and sets components up again from such a text.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/serialization/Serializors.h"
#include "legacy/factories/FactoryRegister.h"

using ConfigurableList = std::vector<engine::Handle<IConfigurable>>;

/// Types go by the names under which they are registered. Components of inactive objects never count.
class IConfigSerializor {
public:
    using TypeNames = std::vector<std::string>;

    virtual ~IConfigSerializor() = default;

    virtual std::string SerializeScene(const TypeNames& leftOut) = 0;
    virtual ConfigList Dump() const = 0;
    /// One entry for each record, which is null when no factory made anything of it.
    virtual ConfigurableList Populate(const ConfigList& records) = 0;
    /// Nothing for the text "null". A damaged text, or one that names a type that is no record, throws `FormatError`
    /// before anything is made.
    virtual std::optional<ConfigurableList> Populate(const std::string& text) = 0;
};

class ConfigSerializor : public IConfigSerializor {
public:
    explicit ConfigSerializor(std::shared_ptr<FactoryRegister<IConfigurable>> factories);

    /// These append what the list does not hold yet.
    static void RegisterConfigurable(const engine::SceneObject& root, ConfigurableList& list);
    static void RegisterConfigurable(ConfigurableList& list, const ConfigurableList& more);
    void RegisterConfigurable(const engine::SceneObject& root) { RegisterConfigurable(root, m_LInstantiated); }
    void RegisterConfigurable(const ConfigurableList& more) { RegisterConfigurable(m_LInstantiated, more); }
    void RegisterAllConfigurable() { RegisterConfigurable(GetSceneConfigurable()); }
    void Clear() { m_LInstantiated.clear(); }

    /// With an empty `kept`, every type is kept.
    static ConfigurableList GetSceneConfigurable(const TypeNames& kept = {}, const TypeNames& dropped = {});

    /// These two replace what is registered.
    std::string Serialize(const ConfigurableList& configurables);
    std::string SerializeScene(const TypeNames& leftOut) override;
    /// The records of what is registered and still exists.
    ConfigList Dump() const override;

    ConfigurableList Populate(const ConfigList& records) override;
    std::optional<ConfigurableList> Populate(const std::string& text) override;

private:
    ConfigurableList m_LInstantiated;
    std::shared_ptr<FactoryRegister<IConfigurable>> m_FactoryR;
    VEXO::JsonSerializor m_Serializor;
};
