// Makes objects and components whose services come from one container.
#pragma once

#include <memory>

#include "engine/injection/Container.h"
#include "engine/reflection/Value.h"

/// For a factory that copies a component and takes parameters for the copy.
class IFactory {
public:
    virtual ~IFactory() = default;

    template <class T>
    T& Instantiate(const T& original, const engine::Value::List& parameters)
    {
        return dynamic_cast<T&>(Instantiate_LL(original, parameters));
    }

private:
    virtual engine::Component& Instantiate_LL(const engine::Component& original,
                                              const engine::Value::List& parameters) = 0;
};

class IFactoryGameObject {
public:
    virtual ~IFactoryGameObject() = default;

    virtual engine::SceneObject& InstantiatePrefab(const engine::SceneObject* original) = 0;
    /// Copies the component's whole object, and gives the copy's first `T`.
    template <class T>
    T& Instantiate(const T& original)
    {
        return *engine::Handle(InstantiatePrefab(&original.object()).template GetComponent<T>());
    }
    template <class T>
    T& NewComponent(engine::SceneObject& object)
    {
        return static_cast<T&>(NewComponent_LL(object, std::make_unique<T>()));
    }

private:
    virtual engine::Component& NewComponent_LL(engine::SceneObject& object,
                                               std::unique_ptr<engine::Component> component) = 0;
};

class FactoryGameObject final : public engine::Object, public IFactoryGameObject {
public:
    explicit FactoryGameObject(engine::Container& container) : m_Container(&container) {}

    /// Gives this factory's container the bindings of another that it lacks.
    void AddContainerContaint(engine::Container& other) { m_Container->CopyBindingsOf(other); }
    /// Takes from this factory's container every binding of a type that the other binds, its own ones too.
    void RemoveContainerContaint(const engine::Container& other) { m_Container->UnbindTypesOf(other); }

    /// The copy is a root of the container's scene.
    engine::SceneObject& InstantiatePrefab(const engine::SceneObject* original) override;

private:
    engine::Component& NewComponent_LL(engine::SceneObject& object,
                                       std::unique_ptr<engine::Component> component) override;

    engine::Handle<engine::Container> m_Container;
};
