/*
 * Looks links up by trigger and gives states and the gate their screens. Links are searched from
 * the front, so the first of two with the same trigger wins. Both kinds of screen node hand
 * themselves to `MakeScreen`, and their `Clean` drops the screen along with the events, so that
 * neither is carried into another run.
 */
#include "ui/flow/State.h"

#include <algorithm>

#include "engine/reflection/TypeBuilder.h"

namespace VEXO::IntroMenu::Flow {

void Link::Describe(TypeBuilder<Link>& type)
{
    type.Field("trigger", &Link::trigger).Field("target", &Link::target);
}

void StateBase::Describe(TypeBuilder<StateBase>& type)
{
    type.Base<Node>().Field("links", &StateBase::links);
}

bool StateBase::HasLinkTriggeredBy(const std::string& trigger) const
{
    return std::ranges::find(links, trigger, &Link::trigger) != links.end();
}

NodeBase& StateBase::operator[](const std::string& trigger) const
{
    const auto link = std::ranges::find(links, trigger, &Link::trigger);
    if (link == links.end()) {
        throw FlowException(fmt::format(R"(Trigger "{}" does not existe in the current state "{}".)", trigger, name));
    }
    const Asset<NodeBase>& target = link->target;
    // The gate is a `Node` but neither of these, so a link to it is refused here, as is a link
    // without a target, which the message shows as "null".
    if (target.As<StateBase>() == nullptr && target.As<StateEnd>() == nullptr) {
        throw FlowException(fmt::format("State {} has the unknow type {}.", target ? target->name : "null",
                                        target ? TypeNameOf(*target) : "null"));
    }
    return *target;
}

std::vector<std::string> StateBase::Triggers() const
{
    std::vector<std::string> triggers;
    std::ranges::transform(links, std::back_inserter(triggers), &Link::trigger);
    return triggers;
}

void State::Describe(TypeBuilder<State>& type)
{
    type.Base<StateBase>().Field("parentalGateNeeded", &State::parentalGateNeeded).Field("data", &State::data);
}

StateHandler& State::Instantiate(Transform* container, IInstantiator& instantiator)
{
    return MakeScreen(*this, container, instantiator);
}

void State::Clean()
{
    StateBase::Clean();
    ForgetScreen();
}

void StateParentGate::Describe(TypeBuilder<StateParentGate>& type)
{
    type.Base<Node>().Field("data", &StateParentGate::data);
}

StateHandler& StateParentGate::Instantiate(Transform* container, IInstantiator& instantiator)
{
    return MakeScreen(*this, container, instantiator);
}

void StateParentGate::Clean()
{
    Node::Clean();
    ForgetScreen();
    OnSuccess.Clear();
    OnFail.Clear();
}

void StateParentGate::Success()
{
    // The root's handler jumps to the wanted state inside this call. That jump does not exit the
    // gate, which is no `StateBase`, so the gate does it itself afterwards.
    OnSuccess.Raise();
    Exit();
}

void StateParentGate::Fail()
{
    OnFail.Raise();
    Exit();
}

}  // namespace VEXO::IntroMenu::Flow
