/*
 * Answers a request for a type by walking from a container up its parents to the first one whose
 * own binding can give an object. A binding gives a bound instance, the result of a factory, or
 * what a lender container answers in its place. What factories make goes into `owned`, and its
 * members are filled through the same lookup, so making one service can make others on the way.
 * Ticking is tied to the bindings: an object that is no longer bound here drops out of the list
 * before the next round.
 */
#include "engine/injection/Container.h"

#include <algorithm>

#include "engine/base/Errors.h"
#include "engine/base/Log.h"
#include "engine/reflection/Descriptions.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/scenes/Scene.h"

namespace engine {
namespace {

// The message grows with what is known: the type alone without an asker, then the asker's type,
// then the path of its scene object when the asker is a component.
[[noreturn]] void ThrowUnbound(const std::type_info& type, const Object* asker)
{
    std::string message = "Nothing is bound as " + ReadableName(type);
    if (asker != nullptr) {
        message += " for " + TypeNameOf(*asker);
    }
    if (const auto* component = dynamic_cast<const Component*>(asker)) {
        message += " in " + component->object().Path();
    }
    throw MissingReferenceError(message);
}

}  // namespace

Container::Container(Scene* scene, Container* parent) : scene(scene), parent(parent)
{
    Bind<Container>(*this);
}

Container::~Container()
{
    // The newest first, since it may rely on the older ones.
    while (!owned.empty()) {
        // One at a time, because a vector does not promise in which order it destroys its
        // elements.
        owned.pop_back();
    }
}

void Container::Bind(std::type_index type, Object& instance)
{
    // Replaces the whole entry, so an earlier factory or lender goes with it.
    bindings[type] = {&instance, nullptr};
    auto* tickable = dynamic_cast<ITickable*>(&instance);
    // An object bound under two types is listed once, and so ticks once a round.
    if (tickable != nullptr && std::find(tickables.begin(), tickables.end(), tickable) == tickables.end()) {
        tickables.emplace_back(tickable);
    }
}

void Container::BindLazy(std::type_index type, std::function<std::unique_ptr<Object>()> make)
{
    bindings[type] = {nullptr, std::move(make)};
}

void Container::BindPerRequest(std::type_index type, std::function<std::unique_ptr<Object>()> make)
{
    // The flag makes `ResolveOwn` run the factory at each request and leave the entry as it is.
    bindings[type] = {nullptr, std::move(make), true};
}

// A borrowed entry is passed on with its first lender: when B borrows from A and C copies B, C
// asks A directly. A per-request factory is copied instead, so what it makes for this container is
// injected and owned here.
void Container::CopyBindingsOf(Container& other)
{
    for (const auto& [type, binding] : other.bindings) {
        if (bindings.contains(type) || !other.Gives(type)) {
            continue;
        }
        if (binding.perRequest) {
            bindings[type] = binding;
        } else if (binding.instance) {
            // Not through `Bind`, which would have this container tick it too.
            bindings[type] = {binding.instance, nullptr};
        } else {
            // Never lent by this one: the other gives what it borrowed from here only while this one binds it too.
            bindings[type] = {nullptr, nullptr, false, binding.lender ? binding.lender.get() : &other};
        }
    }
}

void Container::UnbindTypesOf(const Container& other)
{
    for (const auto& entry : other.bindings) {
        // Each container binds itself in its constructor, so without this test any other container
        // would take that entry away.
        if (entry.first != typeid(Container)) {
            bindings.erase(entry.first);
        }
    }
}

Object& Container::Own(std::unique_ptr<Object> instance)
{
    Object& object = *owned.emplace_back(std::move(instance));
    // Lenient, since an installer may own an object before its services are bound; `RunInstallers`
    // repeats this strictly. The reference stays valid if injection makes more objects and `owned`
    // reallocates.
    InjectAvailable(object);
    return object;
}

bool Container::Gives(std::type_index type) const
{
    const auto found = bindings.find(type);
    if (found == bindings.end()) {
        return false;
    }
    const Binding& binding = found->second;
    // Having an entry is not enough: with an empty instance, no factory and no lender that gives,
    // `Holder` goes on to the parent.
    return binding.instance || binding.make || (binding.lender && binding.lender->Gives(type));
}

const Container* Container::Holder(std::type_index type) const
{
    if (Gives(type)) {
        return this;
    }
    return parent ? parent->Holder(type) : nullptr;
}

Object* Container::TryResolve(std::type_index type)
{
    // Takes off the const that `Holder` has for the sake of `HasBinding`.
    auto* holder = const_cast<Container*>(Holder(type));
    return holder != nullptr ? holder->ResolveOwn(type) : nullptr;
}

Object* Container::ResolveOwn(std::type_index type)
{
    // Expects that `Gives` holds for the type, since the lookup would otherwise add an empty
    // entry.
    const Binding& binding = bindings[type];
    if (binding.lender) {
        return binding.lender->ResolveOwn(type);
    }
    if (binding.perRequest) {
        return &Own(binding.make());
    }
    // Copied, because `Bind` overwrites the entry that holds the factory. With the factory gone,
    // later requests get the same object.
    if (const auto make = binding.make) {
        // Bound before it is injected, so that two lazy services can ask for each other.
        std::unique_ptr<Object> made = make();
        // If A and B need each other, injecting A makes B, and B receives A while A may still have
        // unfilled members.
        Bind(type, *made);
        Own(std::move(made));
    }
    return bindings[type].instance;
}

Object& Container::Resolve(const std::type_info& type, const Object* asker)
{
    Object* service = TryResolve(type);
    if (service == nullptr) {
        ThrowUnbound(type, asker);
    }
    return *service;
}

// Goes on after a missing service and returns the last one found missing, or null. A target
// without a registered type is left alone and counts as complete.
const std::type_info* Container::Fill(Object& target)
{
    const std::type_info* missing = nullptr;
    if (const Instance instance = TryInstanceOf(target); instance.type != nullptr) {
        ForEachLevel(instance, [&](Instance level) {
            for (const Injection& injection : level.type->injections) {
                if (Object* service = TryResolve(*injection.service)) {
                    injection.assign(level.address, *service);
                } else if (!injection.isOptional) {
                    missing = injection.service;
                }
            }
        });
    }
    return missing;
}

void Container::Inject(Object& target)
{
    if (const std::type_info* missing = Fill(target)) {
        ThrowUnbound(*missing, &target);
    }
}

void Container::InjectAvailable(Object& target)
{
    Fill(target);
}

void Container::InjectTree(SceneObject& root)
{
    for (Component* component : root.GetComponentsInChildren<Component>(Search::IncludeInactive)) {
        Log::Guard([&] { Inject(*component); });
    }
}

void Container::RunInstallers(SceneObject& root)
{
    for (Installer* installer : root.GetComponentsInChildren<Installer>()) {
        if (installer->IsEnabled() && !installer->IsCreated()) {
            Log::Guard([&] {
                // A service that a later installer binds is no error yet, so nothing is thrown
                // here.
                InjectAvailable(*installer);
                installer->InstallBindings(*this);
            });
        }
    }
    // What the installers made may need something that a later installer bound. By index: injection adds to it.
    for (std::size_t index = 0; index < owned.size(); ++index) {
        Log::Guard([&] { Inject(*owned[index]); });
    }
}

void Container::Tick()
{
    std::erase_if(tickables, [this](const Handle<ITickable>& tickable) {
        return !tickable || std::ranges::none_of(
                                bindings, [&tickable](const auto& entry) { return entry.second.instance == tickable; });
    });
    // A copy, because a tick may bind new tickables and reallocate the list; those start in the
    // next round. The test inside the loop covers an object destroyed by an earlier tick.
    for (const auto& tickable : std::vector(tickables)) {
        if (tickable) {
            Log::Guard([&] { tickable->Tick(); });
        }
    }
}

void Installer::Describe(TypeBuilder<Installer>& type)
{
    type.Base<Component>();
}

}  // namespace engine
