// How systems find one another.
#pragma once

#include <functional>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/objects/Component.h"

namespace engine {

/// A bound object that implements this is ticked once a frame, after the components' updates.
class ITickable {
public:
    virtual ~ITickable() = default;
    virtual void Tick() = 0;
};

/// Binds types to objects. Each scene has one, which falls back on its parent scene's and in the end on the
/// persistent scene's. It is bound under its own type. Binding a type again replaces the earlier binding.
class Container final : public Object {
public:
    Container(Scene* scene, Container* parent);
    Container(const Container&) = delete;
    ~Container() override;

    /// Binds an object that somebody else owns: `Bind<IDataStorage>(storage)`.
    template <class T>
    void Bind(Object& instance)
    {
        Bind(typeid(T), instance);
    }
    void Bind(std::type_index type, Object& instance);

    /// Makes an object that lives as long as the container, injects it when its type is registered, and binds it as
    /// `T`: `BindNew<IDataStorage, DataPersistence2>()`.
    template <class T, class Concrete = T, class... Args>
    Concrete& BindNew(Args&&... args)
    {
        auto& instance = static_cast<Concrete&>(Own(std::make_unique<Concrete>(std::forward<Args>(args)...)));
        Bind<T>(instance);
        return instance;
    }
    /// The same, made when it is first asked for.
    template <class T, class Concrete = T>
    void BindLazy()
    {
        BindLazy(typeid(T), [] { return std::unique_ptr<Object>(new Concrete()); });
    }
    void BindLazy(std::type_index type, std::function<std::unique_ptr<Object>()> make);
    /// Makes a new object for each request, injected, which lives as long as the container.
    void BindPerRequest(std::type_index type, std::function<std::unique_ptr<Object>()> make);

    template <class T>
    void Unbind()
    {
        bindings.erase(typeid(T));
    }
    /// Binds here each type that another container binds itself and this one does not, to the same object. Nothing is
    /// made for it: a lazy service is still made by the other, when it is first asked for here or there. What is
    /// ticked stays ticked by the other alone.
    void CopyBindingsOf(Container& other);
    /// Removes this container's own binding of each type that another binds itself, but never its binding of itself.
    void UnbindTypesOf(const Container& other);

    template <class T>
    bool HasBinding() const
    {
        return Holder(typeid(T)) != nullptr;
    }
    template <class T>
    T* TryResolve()
    {
        return dynamic_cast<T*>(TryResolve(typeid(T)));
    }
    Object* TryResolve(std::type_index type);
    /// Throws `MissingReferenceError` when nothing is bound.
    template <class T>
    T& Resolve()
    {
        return dynamic_cast<T&>(Resolve(typeid(T), nullptr));
    }

    /// Fills the members that the target's description marks. Throws, after filling the rest, when one is not bound.
    void Inject(Object& target);
    /// Fills those that are bound so far.
    void InjectAvailable(Object& target);
    /// Lets the active installers of a tree that has not been created yet bind here, in tree order, each injected with
    /// what has been bound before it, and then injects again what this container owns. A failing installer or a
    /// missing service is logged and the others go on.
    void RunInstallers(SceneObject& root);
    /// Injects every component of a tree, logging what is missing.
    void InjectTree(SceneObject& root);

    Scene* GetScene() const { return scene; }
    void Tick();

private:
    struct Binding {
        Handle<Object> instance;
        std::function<std::unique_ptr<Object>()> make;
        bool perRequest = false;
        /// The container whose own binding this one lends.
        Handle<Container> lender;
    };

    Object& Own(std::unique_ptr<Object> instance);
    /// Whether this container's own binding of the type gives an object.
    bool Gives(std::type_index type) const;
    const Container* Holder(std::type_index type) const;
    Object* ResolveOwn(std::type_index type);
    Object& Resolve(const std::type_info& type, const Object* asker);
    const std::type_info* Fill(Object& target);

    Scene* scene;
    Handle<Container> parent;
    std::unordered_map<std::type_index, Binding> bindings;
    std::vector<std::unique_ptr<Object>> owned;
    std::vector<Handle<ITickable>> tickables;
};

/// Binds services while its scene loads, before anything in the scene is injected. Active installers run in tree
/// order, each injected with what has been bound before it.
class Installer : public Component {
public:
    static void Describe(TypeBuilder<Installer>& type);

    virtual void InstallBindings(Container& container) = 0;
};

}  // namespace engine
