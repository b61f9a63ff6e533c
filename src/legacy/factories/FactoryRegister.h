// Picks the factory for a configuration record by the record's type.
//
// `Link` is how a product is held: by `Handle` when a scene owns it, by `std::shared_ptr` when it is a plain object.
#pragma once

#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

#include "legacy/config/IConfig.h"

template <class T, template <class> class Link = engine::Handle>
class IFactoryConfig {
public:
    virtual ~IFactoryConfig() = default;
    virtual Link<T> FindOrInstantiate(const std::shared_ptr<IConfig>& record) = 0;
};

namespace Factories {

/// False, with a warning, for a null record.
bool CheckRecord(const IConfig* record);
/// The place in the list of the record's own type, or else of the first, not the nearest, of its base classes.
/// Interfaces such as `IConfig` catch nothing.
std::optional<std::size_t> ChooseType(const std::vector<const engine::Type*>& types, IConfig& record);

}  // namespace Factories

template <class U, template <class> class Link = engine::Handle>
class FactoryRegister {
public:
    using Factory = std::shared_ptr<IFactoryConfig<U, Link>>;

    /// The first factory for a type stays.
    void RegisterFactory(const engine::Type& recordType, Factory factory)
    {
        m_LTypes.push_back(&recordType);
        m_LFactories.push_back(std::move(factory));
    }

    /// Null when no factory takes the record, or when the product is no `T`.
    template <class T = U>
    Link<T> FindOrInstantiate(const std::shared_ptr<IConfig>& record) const
    {
        const Factory factory = Factories::CheckRecord(record.get()) ? GetFactoty(*record) : nullptr;
        const Link<U> product = factory ? factory->FindOrInstantiate(record) : nullptr;
        if constexpr (std::is_same_v<Link<U>, std::shared_ptr<U>>) {
            return std::dynamic_pointer_cast<T>(product);
        } else {
            return product.template As<T>();
        }
    }

private:
    Factory GetFactoty(IConfig& record) const
    {
        const auto index = Factories::ChooseType(m_LTypes, record);
        return index ? m_LFactories[*index] : nullptr;
    }

    std::vector<const engine::Type*> m_LTypes;
    std::vector<Factory> m_LFactories;
};
