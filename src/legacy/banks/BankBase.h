// Collections of things that are found by name, in any letter case.
//
// `Link` is how an element is held: by `Handle` when it is an asset, by `std::shared_ptr` when it is a plain object.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/utilities/ListExtension.h"
#include "engine/content/Resources.h"
#include "legacy/banks/LowerCase.h"

template <class T = void, template <class> class Link = engine::Handle>
class IBank;

/// Marks a bank of anything.
template <>
class IBank<> {
public:
    virtual ~IBank() = default;
};

template <class T, template <class> class Link>
class IBank : public IBank<> {
public:
    /// Null for an unknown name.
    virtual Link<T> GetElement(std::string_view name) const = 0;
    /// A bank that fills itself does so here.
    virtual void Load() = 0;
    /// A name that is taken keeps its element.
    virtual void Register(std::string_view name, Link<T> element) = 0;
};

template <class T, template <class> class Link = engine::Handle>
class BankBase : public IBank<T, Link> {
public:
    Link<T> GetElement(std::string_view name) const override
    {
        const auto entry = m_DElements.find(LowerCaseName(name));
        return entry != m_DElements.end() ? entry->second : nullptr;
    }
    void Load() override {}
    virtual bool IsPresent(std::string_view name) const { return m_DElements.contains(LowerCaseName(name)); }
    void Register(std::string_view name, Link<T> element) override { Register(name, std::move(element), false); }
    virtual void Register(std::string_view name, Link<T> element, bool replace)
    {
        const auto [entry, isNew] = m_DElements.try_emplace(LowerCaseName(name), element);
        if (isNew) {
            m_Names += entry->first + "\n";
        } else if (replace) {
            entry->second = std::move(element);
        }
    }
    virtual int Count() const { return static_cast<int>(m_DElements.size()); }
    virtual void Clear()
    {
        m_DElements.clear();
        m_Names.clear();
    }
    /// The names in small letters, one to a line, in order of registration.
    const std::string& ToString() const { return m_Names; }

protected:
    BankBase() = default;

    /// Registers every resource of type `U` in and below a folder under `nameOf(resource)`.
    template <class U, class Naming>
    void Load_LLL(std::string_view folder, Naming nameOf, bool replace)
    {
        Load_LLL<U>(folder, nameOf, [](U& resource) { return &resource; }, replace);
    }
    /// The same for what `convert` makes of each. When that throws, none is registered.
    template <class U, class Naming, class Converter>
    void Load_LLL(std::string_view folder, Naming nameOf, Converter convert, bool replace)
    {
        const auto resources = engine::GetResources().LoadAll<U>(folder);
        const auto elements = VEXO::ListExtension::ConvertList(
            resources, [&convert](const engine::Asset<U>& resource) { return Link<T>(convert(*resource)); });
        for (std::size_t index = 0; index < resources.size(); ++index) {
            Register(nameOf(*resources[index]), elements[index], replace);
        }
    }

private:
    std::map<std::string, Link<T>> m_DElements;
    std::string m_Names;
};
