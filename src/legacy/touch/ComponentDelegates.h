// Callbacks that are handed a component of the touched object, rather than the touchable.
#pragma once

#include <any>
#include <functional>
#include <utility>
#include <vector>

#include "engine/objects/Component.h"

/// A method of an object. Unlike a lambda, it can be told again when it is added twice or removed.
class ComponentDelegate {
public:
    /// Does nothing once the owner is gone.
    void operator()(engine::Component& component) const { call(component); }
    bool operator==(const ComponentDelegate& other) const { return owner == other.owner && isMethod(other.method); }

protected:
    template <class Owner, class T>
    ComponentDelegate(Owner* target, void (Owner::*pointer)(T&))
        : owner(target),
          method(pointer),
          isMethod([pointer](const std::any& other) {
              const auto* held = std::any_cast<decltype(pointer)>(&other);
              return held != nullptr && *held == pointer;
          }),
          call([target = engine::Handle<Owner>(target), pointer](engine::Component& component) {
              if (target) {
                  std::invoke(pointer, *target, static_cast<T&>(component));
              }
          })
    {
    }

private:
    engine::Handle<engine::Object> owner;
    std::any method;
    std::function<bool(const std::any&)> isMethod;
    std::function<void(engine::Component&)> call;
};

/// Written `{this, &Basket::Weigh}`, for a `void Basket::Weigh(Fruit&)`.
template <class T>
class ComponentCallback : public ComponentDelegate {
public:
    template <class Owner>
    ComponentCallback(Owner* owner, void (Owner::*method)(T&)) : ComponentDelegate(owner, method)
    {
    }
};

class ComponentDelegates {
public:
    /// Without a component, these two do nothing.
    void Add(engine::Component* component, const ComponentDelegate& callback);
    void Remove(engine::Component* component, const ComponentDelegate& callback);
    /// Component by component, in the order in which each got its first callback.
    void Invoke() const;

private:
    using Entry = std::pair<engine::Handle<engine::Component>, std::vector<ComponentDelegate>>;

    std::vector<Entry>::iterator Find(engine::Component& component);

    std::vector<Entry> entries;
};
