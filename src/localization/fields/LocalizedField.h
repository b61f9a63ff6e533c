// Records that name a member and the localization key of its value. A record finds its member once, then reads and
// writes it.
#pragma once

#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

#include "core/Engine.h"
#include "engine/reflection/Type.h"
#include "localization/fields/ILocalizable.h"

namespace VEXO {

enum class LocalizedFieldMemberType { None, Field, Property };

/// Whether a member holds a plain localized value, or an object with localized fields of its own.
enum class LocalizableType { BuiltIn, Custom };

/// What the records over every kind of container share.
class LocalizedMember {
public:
    static void Describe(TypeBuilder<LocalizedMember>& type);

    explicit LocalizedMember(std::string name = {}, std::string key = {});

    const std::string& Name() const { return name; }
    /// May be empty for a custom or enumerable member.
    const std::string& Key() const { return key; }

    bool IsInitialized() const { return member != nullptr; }
    LocalizedFieldMemberType MemberType() const;
    /// The member's declared type, such as `typeid(std::string)` or `typeid(Asset<Sprite>)`; null until it is found.
    const std::type_info* FieldType() const;
    const Member* FieldInfo() const;
    const Member* PropertyInfo() const;
    LocalizableType LocalizableMode() const { return localizableType; }
    /// Whether the member is a list of localizable objects.
    bool IsEnumerable() const { return isEnumerable; }

    /// These throw `InvalidOperationError` until the member is found.
    Value GetValue() const;
    void SetValue(const Value& value) const;
    /// Null when the member holds anything else.
    ILocalizable* LocalizableValue() const;
    /// The objects held by a custom or enumerable member, without the empty entries.
    std::vector<ILocalizable*> NestedLocalizables() const;

protected:
    enum class Lookup { OwnClass, OwnAndBaseClass };

    /// Takes the object as the container and looks for the member on it. Finding none is no error.
    void Resolve(Object* object, Lookup lookup);
    void InitializeNested(const std::optional<std::string>& path) const;
    const Handle<Object>& Owner() const { return owner; }

private:
    Instance ResolvedOwner() const;

    std::string name;
    std::string key;
    Handle<Object> owner;
    const Member* member = nullptr;
    LocalizableType localizableType = LocalizableType::BuiltIn;
    bool isEnumerable = false;
};

/// One localized member of an `ILocalizable`.
class LocalizedField : public LocalizedMember {
public:
    static void Describe(TypeBuilder<LocalizedField>& type);

    using LocalizedMember::LocalizedMember;
    LocalizedField(ILocalizable& container, std::string name, std::string key);

    ILocalizable* GetContainer() const { return Owner().As<ILocalizable>(); }

    void InitializeSelf(ILocalizable& container);
    /// Also initializes the fields of the objects that the member holds. A record that has found its member keeps it,
    /// and its container. Throws `InvalidOperationError` for a name that is no member.
    void InitializeHierarchy(ILocalizable& container, const std::optional<std::string>& path = {});

    std::string ToString() const { return Name() + " LocalizedField"; }
};

/// The same over any kind of object, whose own class must declare the member.
template <class T>
class LocalizedFieldBase : public LocalizedMember {
public:
    using LocalizedMember::LocalizedMember;

    T* GetContainer() const { return Owner().template As<T>(); }
    void SetContainer(T* container)
    {
        if (container != GetContainer()) {
            Resolve(dynamic_cast<Object*>(container), Lookup::OwnClass);
            InitializeNested({});
        }
    }
};

}  // namespace VEXO
