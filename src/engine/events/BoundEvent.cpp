/*
 * Turns calls written in content into invocations of described methods or members. Decoding
 * settles which object receives the call, so `Invoke` only looks up the name and passes one
 * argument.
 */
#include "engine/events/BoundEvent.h"

#include "engine/base/Errors.h"
#include "engine/objects/Component.h"
#include "engine/reflection/TypeBuilder.h"

namespace engine {
namespace {

bool Offers(Object& target, const std::string& name)
{
    const Type& type = *InstanceOf(target).type;
    return type.FindMethod(name) != nullptr || type.FindMember(name) != nullptr;
}

/// A call may name just an object, and means whichever of its components offers the method.
Object& Receiver(Object& target, const std::string& name)
{
    // The object itself comes before its components, which are tried in their order.
    if (Offers(target, name)) {
        return target;
    }
    if (const auto* object = dynamic_cast<SceneObject*>(&target)) {
        for (const auto& component : object->Components()) {
            if (Offers(*component, name)) {
                return *component;
            }
        }
    }
    throw FormatError(TypeNameOf(target) + " has no method or member '" + name + "'");
}

// A type of its own gives the codec described fields to work on; going through `BoundCall` again
// would lead back into its own codec without end.
struct WrittenCall : BoundCall {
    static void Describe(TypeBuilder<WrittenCall>& type)
    {
        type.Field("target", &WrittenCall::target)
            .Field("method", &WrittenCall::method)
            .Field("argument", &WrittenCall::argument);
    }
};

}  // namespace

void BoundCall::Invoke(const Value& eventArgument) const
{
    // A call with an empty target does nothing.
    if (!target) {
        return;
    }
    const Value& given = argument.IsNull() ? eventArgument : argument;
    const Instance instance = InstanceOf(*target);
    // A method wins over a member of the same name.
    if (const Method* found = instance.type->FindMethod(method)) {
        found->Invoke(instance, {&given, 1});
    } else if (const Member* member = instance.type->FindMember(method)) {
        member->Set(instance, given);
    }
}

Value Codec<BoundCall>::Encode(const BoundCall& call)
{
    return engine::Encode(WrittenCall{call});
}

void Codec<BoundCall>::Decode(const Value& value, BoundCall& call, const Reader& reader)
{
    call = DecodeAs<WrittenCall>(value, reader);
    // With a target set, an unknown name fails here, while reading, not when the event is raised.
    if (call.target) {
        call.target = &Receiver(*call.target, call.method);
    }
}

}  // namespace engine
