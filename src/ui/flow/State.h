// The nodes of a menu flow that show a screen, and the links between them.
#pragma once

#include <string>
#include <vector>

#include "ui/flow/Node.h"

namespace VEXO::IntroMenu::Flow {

struct Link {
    static void Describe(TypeBuilder<Link>& type);

    std::string trigger;
    Asset<NodeBase> target;
};

class StateBase : public Node, public IRunnable {
public:
    static void Describe(TypeBuilder<StateBase>& type);

    virtual bool HasLinkTriggeredBy(const std::string& trigger) const;
    /// Where the first link with that trigger leads. Throws `FlowException` when there is none, or when it leads to
    /// neither a state nor an end.
    virtual NodeBase& operator[](const std::string& trigger) const;
    virtual std::vector<std::string> Triggers() const;

    std::vector<Link> links;
};

class State final : public StateBase, public ScreenOwner, public IParentalGateInfo {
public:
    static void Describe(TypeBuilder<State>& type);

    StateHandler& Instantiate(Transform* container, IInstantiator& instantiator);
    Routine Run(Handle<ITriggerHandler> handler) override { return RunScreen(handler); }
    void Clean() override;
    bool IsParentalGateNeeded() const override { return parentalGateNeeded; }

    bool parentalGateNeeded = false;
};

/// The machine goes here by itself on the way to a state that needs the gate; no link may lead here.
class StateParentGate final : public Node, public ScreenOwner, public IRunnable {
public:
    static void Describe(TypeBuilder<StateParentGate>& type);

    StateHandler& Instantiate(Transform* container, IInstantiator& instantiator);
    Routine Run(Handle<ITriggerHandler> handler) override { return RunScreen(handler); }
    void Clean() override;

    /// These leave the gate only after the event, so its screen is hidden once the next one is up.
    void Success();
    void Fail();

    Event<> OnSuccess;
    Event<> OnFail;
};

}  // namespace VEXO::IntroMenu::Flow
