// Configuration records, and the components that are set up from them.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/math/Math.h"
#include "engine/objects/Object.h"
#include "engine/reflection/Type.h"

/// A named record. Its attributes are the fields and properties of its description, which starts with
/// `type.Base<IConfig>()`.
class IConfig : public engine::Object {
public:
    static void Describe(engine::TypeBuilder<IConfig>& type);

    virtual std::string Name() const = 0;
    virtual void SetName(std::string value) = 0;
};

using ConfigList = std::vector<std::shared_ptr<IConfig>>;

/// A record that also says where its object goes.
class IConfigGO : public IConfig {
public:
    static void Describe(engine::TypeBuilder<IConfigGO>& type);

    virtual engine::Vec3 Position() const = 0;
    virtual void SetPosition(engine::Vec3 value) = 0;
    virtual std::string Root() const = 0;
    virtual void SetRoot(std::string value) = 0;
};

class IConfigurable {
public:
    virtual ~IConfigurable() = default;

    virtual bool CanConfig(const IConfig& config) const = 0;
    virtual void Configure(std::shared_ptr<IConfig> config) = 0;
    virtual std::shared_ptr<IConfig> GetConfig() = 0;
};
