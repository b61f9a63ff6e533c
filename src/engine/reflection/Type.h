// What the program knows of its own types at run time.
#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/reflection/Value.h"

namespace engine {

class Container;
class Reader;
class Type;

/// The address of a described thing, with its type.
struct Instance {
    /// The same thing seen as one of its bases or interfaces; null when it is not one.
    void* As(const Type& base) const;

    void* address = nullptr;
    const Type* type = nullptr;
};

/// Who sees a member: anyone, the types derived from its own too, or its own type alone.
enum class MemberAccess { Public, Protected, Private };

/// What a lookup of members takes in. Every member of a description belongs to an instance, so that a lookup without
/// `Instance` finds nothing. Without `DeclaredOnly`, a type's lookup also sees what its bases do not keep private.
enum class LookupFlags : int { None = 0, DeclaredOnly = 2, Instance = 4, Static = 8, Public = 16, NonPublic = 32 };
constexpr LookupFlags operator|(LookupFlags left, LookupFlags right)
{
    return static_cast<LookupFlags>(static_cast<int>(left) | static_cast<int>(right));
}

/// A named value of a type.
class Member {
public:
    virtual ~Member() = default;

    virtual Value Get(Instance owner) const = 0;
    /// Throws `FormatError` for a value of the wrong form, and `InvalidOperationError` when the member is read-only.
    virtual void Set(Instance owner, const Value& value, const Reader& reader) const = 0;
    /// For values made by code: numbers, texts and handles.
    void Set(Instance owner, const Value& value) const;

    std::string name;
    const Type* declaringType = nullptr;
    /// The C++ type of the value, to be compared with `typeid(float)`, `typeid(Asset<Sprite>)` and the like.
    const std::type_info* valueType = nullptr;
    /// For a link, or a list of links, the type that is pointed at.
    const std::type_info* linkedType = nullptr;
    bool isList = false;
    /// A field is copied with its object and written in its stored form; a property is neither.
    bool isField = true;
    bool isWritable = true;
    MemberAccess access = MemberAccess::Public;
};

/// An operation that content and the driver can call by name. One that gives a routine is started on its component.
struct Method {
    /// Surplus arguments are ignored; too few throw `ArgumentError`.
    Value Invoke(Instance owner, std::span<const Value> arguments = {}) const;

    std::string name;
    const Type* declaringType = nullptr;
    std::size_t parameterCount = 0;
    std::function<Value(void* owner, std::span<const Value> arguments)> call;
};

/// A member that a container fills.
struct Injection {
    const std::type_info* service = nullptr;
    bool isOptional = false;
    std::function<void(void* owner, Object& service)> assign;
};

/// One description for each type, filled by the type's `Describe` through a `TypeBuilder`.
class Type {
public:
    struct Base {
        const Type* type;
        void* (*upcast)(void*);
    };

    explicit Type(const std::type_info& info);

    /// True for the type itself, its bases and its interfaces.
    bool Is(const Type& other) const;

    /// These search the type itself, then its bases.
    const Member* FindMember(std::string_view memberName) const;
    const Method* FindMethod(std::string_view methodName) const;
    /// The members of the bases, then the type's own.
    std::vector<const Member*> AllMembers() const;
    /// The type's own members that the flags take in, then those that each base class in turn does not keep private.
    std::vector<const Member*> Members(LookupFlags flags) const;
    /// Null when the type has no described base class.
    const Type* BaseClass() const;

    /// A new object. Throws `InvalidOperationError` unless the type is a concrete `Object` that was registered.
    std::unique_ptr<Object> Create() const;

    /// The name given at registration, which content and saves use; until then the class's own name.
    std::string name;
    const std::type_info* info;
    bool isInterface = false;
    /// For a list, the type of its entries, where a list of links counts as one of what they point at.
    const Type* elementType = nullptr;
    /// The base class, when there is one, comes first.
    std::vector<Base> bases;
    std::vector<std::unique_ptr<Member>> members;
    std::vector<Method> methods;
    std::vector<Injection> injections;
    std::function<void(void*)> beforeSerialize;
    std::function<void(void*)> afterDeserialize;
    std::unique_ptr<Object> (*create)() = nullptr;
};

template <class T>
class TypeBuilder;

/// A type with a `static void Describe(TypeBuilder<T>&)` of its own.
template <class T>
concept Described = requires(TypeBuilder<T>& builder) { T::Describe(builder); };

namespace detail {
/// The description of a C++ type, filled by `describe` the first time it is asked for.
Type& DescriptionOf(const std::type_info& info, void (*describe)(Type&));
}  // namespace detail

/// Needs "engine/reflection/TypeBuilder.h".
template <class T>
const Type& TypeOf();

/// An object with the description of its run-time type. Throws `InvalidOperationError` when that has none.
Instance InstanceOf(Object& object);
/// The registered name of an object's run-time type, or else its class name.
std::string TypeNameOf(const Object& object);
/// A C++ type's name, with its namespaces.
std::string ReadableName(const std::type_info& info);

}  // namespace engine
