// The root of everything that can be linked to, and the link itself.
#pragma once

#include <compare>
#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <typeinfo>

namespace engine {

class Object;

/// What an object and its handles share. It outlives the object for as long as a handle does.
struct Lifetime {
    /// Null once the object is destroyed.
    Object* object;
    std::int64_t id;
};

/// Anything that a handle can point at: scene objects, components, assets, services and settings records.
/// A copy is a new object with an identity of its own.
class Object {
public:
    Object();
    Object(const Object&) : Object() {}
    Object& operator=(const Object&) { return *this; }
    virtual ~Object();

    /// Unique in the process, and rising in order of construction.
    std::int64_t InstanceId() const { return life->id; }
    /// False between an object's destruction and the freeing of its memory at the end of the frame.
    bool IsAlive() const { return life->object != nullptr; }
    const std::shared_ptr<Lifetime>& lifetime() const { return life; }

protected:
    /// From here on every handle to this object reads null.
    void MarkDestroyed() { life->object = nullptr; }

private:
    std::shared_ptr<Lifetime> life;
};

[[noreturn]] void ThrowMissingReference(const std::type_info& pointerType);

/// A link that reads null once its target is destroyed, and that throws `MissingReferenceError` instead of following
/// null. `T` is an `Object`, or an interface that objects implement; it may be only forward-declared where the handle
/// is stored. Whatever is kept in a member, or across a routine's wait, is a handle rather than a pointer.
///
/// Two handles compare and hash by the identity of their target, dead or alive, so they stay valid as map keys.
/// Compared with a pointer, a handle stands for what it reads now.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    template <class U>
        requires std::convertible_to<U*, T*>
    Handle(U* target) : pointer(target)
    {
        if (target == nullptr) {
            return;
        }
        if constexpr (std::derived_from<U, Object>) {
            life = static_cast<const Object*>(target)->lifetime();
        } else {
            life = dynamic_cast<const Object&>(*target).lifetime();
        }
    }
    template <class U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    Handle(const Handle<U>& other) : pointer(other.get()), life(other.life)
    {
    }

    T* get() const { return life && life->object ? pointer : nullptr; }
    operator T*() const { return get(); }
    T& operator*() const { return *operator->(); }
    T* operator->() const
    {
        T* target = get();
        if (target == nullptr) {
            ThrowMissingReference(typeid(T*));
        }
        return target;
    }

    /// The target as another type, or null when it is not one.
    template <class U>
    U* As() const
    {
        return dynamic_cast<U*>(AsObject());
    }
    Object* AsObject() const { return life ? life->object : nullptr; }
    /// The target's `InstanceId`, also after its destruction; 0 for a handle that never had one.
    std::int64_t Id() const { return life ? life->id : 0; }

    template <class U>
    bool operator==(const Handle<U>& other) const
    {
        return Id() == other.Id();
    }
    template <class U>
    bool operator==(U* other) const
    {
        return get() == other;
    }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }
    std::strong_ordering operator<=>(const Handle& other) const { return Id() <=> other.Id(); }

private:
    template <class U>
    friend class Handle;

    T* pointer = nullptr;
    std::shared_ptr<Lifetime> life;
};

template <class T>
Handle(T*) -> Handle<T>;

/// A handle to content. An asset stays loaded for as long as a handle points at it.
template <class T>
using Asset = Handle<T>;

}  // namespace engine

template <class T>
struct std::hash<engine::Handle<T>> {
    std::size_t operator()(const engine::Handle<T>& handle) const noexcept
    {
        return static_cast<std::size_t>(handle.Id());
    }
};
