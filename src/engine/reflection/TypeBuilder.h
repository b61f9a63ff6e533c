// How a type describes itself. Source files include this; headers need only the declaration in Type.h.
#pragma once

#include <functional>
#include <type_traits>
#include <utility>

#include "engine/reflection/Codec.h"

namespace engine {

class Routine;

namespace detail {

inline void NoteShape(Member&, const void*) {}
template <class T>
void NoteShape(Member& member, const Handle<T>*)
{
    member.linkedType = &typeid(T);
}
template <class V>
void NoteShape(Member& member, const std::vector<V>*)
{
    member.isList = true;
    NoteShape(member, static_cast<const V*>(nullptr));
}

template <class V>
class TypedMember : public Member {
public:
    TypedMember() { NoteShape(*this, static_cast<const V*>(nullptr)); }
    Value Get(Instance owner) const override { return Encode(Read(owner.As(*declaringType))); }
    void Set(Instance owner, const Value& value, const Reader& reader) const override
    {
        void* address = owner.As(*declaringType);
        V result = Read(address);
        Decode(value, result, reader);
        Write(address, std::move(result));
    }

private:
    virtual V Read(void* owner) const = 0;
    virtual void Write(void* owner, V value) const = 0;
};

/// What the entries of a list are, a link counting as what it points at; `void` for what is no list.
template <class T>
struct ListEntry {
    using type = void;
};
template <class V>
struct ListEntry<std::vector<V>> {
    using type = V;
};
template <class V>
struct ListEntry<std::vector<Handle<V>>> {
    using type = V;
};

[[noreturn]] void ThrowReadOnly(const Member& member);
void SetLastMemberAccess(Type& type, MemberAccess access);
void AddMember(Type& type, std::unique_ptr<Member> member, const char* name, const std::type_info& valueType,
               bool isField);
void StartOn(Object& component, const Routine& routine);

template <class T, class V, class Getter, class Setter>
class AccessorMember final : public TypedMember<V> {
public:
    AccessorMember(Getter getter, Setter setter) : getter(getter), setter(setter)
    {
        this->isWritable = !std::is_null_pointer_v<Setter>;
    }

private:
    V Read(void* owner) const override { return std::invoke(getter, *static_cast<T*>(owner)); }
    void Write(void* owner, V value) const override
    {
        if constexpr (std::is_null_pointer_v<Setter>) {
            ThrowReadOnly(*this);
        } else {
            std::invoke(setter, *static_cast<T*>(owner), std::move(value));
        }
    }

    Getter getter;
    Setter setter;
};

template <class T, class V>
class DataMember final : public Member {
public:
    explicit DataMember(V T::* field) : field(field) { NoteShape(*this, static_cast<const V*>(nullptr)); }
    Value Get(Instance owner) const override { return Encode(In(owner)); }
    void Set(Instance owner, const Value& value, const Reader& reader) const override
    {
        Decode(value, In(owner), reader);
    }

private:
    V& In(Instance owner) const { return static_cast<T*>(owner.As(*declaringType))->*field; }

    V T::* field;
};

/// An accessor may hand out a plain pointer; as a member's value it is a link.
template <class V>
using Stored = std::conditional_t<std::is_pointer_v<V>, Handle<std::remove_cv_t<std::remove_pointer_t<V>>>, V>;

}  // namespace detail

/// One description serves loading, copying, injection, saving, localizing, animating and the driver.
template <class T>
class TypeBuilder {
public:
    explicit TypeBuilder(Type& type) : type(type) {}

    /// The base class, whose description this type inherits. It comes first.
    template <class B>
    TypeBuilder& Base()
    {
        type.bases.push_back(
            {&TypeOf<B>(), [](void* self) -> void* { return static_cast<B*>(static_cast<T*>(self)); }});
        return *this;
    }
    /// Needed only for interfaces that are searched for in the registry.
    template <class I>
    TypeBuilder& Implements()
    {
        const_cast<Type&>(TypeOf<I>()).isInterface = true;
        return Base<I>();
    }

    /// Data that content sets, that a copy takes over and that the stored form holds.
    template <class V, class Owner>
    TypeBuilder& Field(const char* name, V Owner::* field)
    {
        return AddData<V>(name, field, true);
    }
    template <class Getter, class Setter>
    TypeBuilder& Field(const char* name, Getter getter, Setter setter)
    {
        return AddAccessors(name, getter, setter, true);
    }

    /// Reached by name like a field, but neither copied nor stored: run-time state, or another view of a field.
    /// Takes a data member, a getter, or a getter and a setter.
    template <class Getter, class Setter = std::nullptr_t>
    TypeBuilder& Property(const char* name, Getter getter, Setter setter = nullptr)
    {
        if constexpr (std::is_member_object_pointer_v<Getter> && std::is_null_pointer_v<Setter>) {
            return AddData<std::remove_cvref_t<std::invoke_result_t<Getter, T&>>>(name, getter, false);
        } else {
            return AddAccessors(name, getter, setter, false);
        }
    }

    /// Who sees the member described just before. Members are public unless they say otherwise.
    TypeBuilder& Access(MemberAccess access)
    {
        detail::SetLastMemberAccess(type, access);
        return *this;
    }

    template <class Result, class Owner, class... Args>
    TypeBuilder& Method(const char* name, Result (Owner::*method)(Args...))
    {
        return AddMethod<Result, Args...>(name, method);
    }
    template <class Result, class Owner, class... Args>
    TypeBuilder& Method(const char* name, Result (Owner::*method)(Args...) const)
    {
        return AddMethod<Result, Args...>(name, method);
    }

    /// A service that the container fills in before the creation step.
    template <class S, class Owner>
    TypeBuilder& Inject(Handle<S> Owner::* member)
    {
        return AddInjection<S>(member, false);
    }
    /// The same, left null when nothing is bound.
    template <class S, class Owner>
    TypeBuilder& InjectOptional(Handle<S> Owner::* member)
    {
        return AddInjection<S>(member, true);
    }

    TypeBuilder& BeforeSerialize(void (T::*callback)())
    {
        type.beforeSerialize = [callback](void* self) { (static_cast<T*>(self)->*callback)(); };
        return *this;
    }
    /// Also runs after content was read and after a copy.
    TypeBuilder& AfterDeserialize(void (T::*callback)())
    {
        type.afterDeserialize = [callback](void* self) { (static_cast<T*>(self)->*callback)(); };
        return *this;
    }

private:
    template <class V>
    TypeBuilder& AddData(const char* name, V T::* field, bool isField)
    {
        detail::AddMember(type, std::unique_ptr<Member>(new detail::DataMember<T, V>(field)), name, typeid(V), isField);
        return *this;
    }

    template <class Getter, class Setter>
    TypeBuilder& AddAccessors(const char* name, Getter getter, Setter setter, bool isField)
    {
        using V = detail::Stored<std::remove_cvref_t<std::invoke_result_t<Getter, T&>>>;
        using Accessors = detail::AccessorMember<T, V, Getter, Setter>;
        detail::AddMember(type, std::unique_ptr<Member>(new Accessors(getter, setter)), name, typeid(V), isField);
        return *this;
    }

    template <class Result, class... Args, class Pointer>
    TypeBuilder& AddMethod(const char* name, Pointer method)
    {
        const auto call = [method](void* owner, [[maybe_unused]] std::span<const Value> arguments) -> Value {
            T& self = *static_cast<T*>(owner);
            const auto invoke = [&]<std::size_t... Index>(std::index_sequence<Index...>) -> Result {
                return (self.*method)(DecodeAs<detail::Stored<std::remove_cvref_t<Args>>>(arguments[Index])...);
            };
            constexpr std::index_sequence_for<Args...> Indexes;
            if constexpr (std::is_same_v<Result, Routine>) {
                detail::StartOn(self, invoke(Indexes));
            } else if constexpr (std::is_arithmetic_v<Result> || std::is_same_v<Result, std::string>) {
                return Encode(invoke(Indexes));
            } else {
                static_cast<void>(invoke(Indexes));
            }
            return {};
        };
        type.methods.push_back({name, &type, sizeof...(Args), call});
        return *this;
    }

    template <class S>
    TypeBuilder& AddInjection(Handle<S> T::* member, bool isOptional)
    {
        type.injections.push_back({&typeid(S), isOptional, [member](void* owner, Object& service) {
                                       static_cast<T*>(owner)->*member = dynamic_cast<S*>(&service);
                                   }});
        return *this;
    }

    Type& type;
};

template <class T>
const Type& TypeOf()
{
    static const Type& type = detail::DescriptionOf(typeid(T), []([[maybe_unused]] Type& description) {
        if constexpr (Described<T>) {
            TypeBuilder<T> builder(description);
            T::Describe(builder);
        }
        if constexpr (!std::is_void_v<typename detail::ListEntry<T>::type>) {
            description.elementType = &TypeOf<typename detail::ListEntry<T>::type>();
        }
    });
    return type;
}

}  // namespace engine
