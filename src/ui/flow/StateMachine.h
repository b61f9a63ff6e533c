// A menu flow: it shows one screen after the other, following the trigger that each names, and puts the parental gate
// in front of the states that need it. docs/menus.md shows how one is written.
#pragma once

#include <string>

#include "ui/flow/SubStateMachineBase.h"

namespace VEXO::IntroMenu::Flow {

/// The runner calls `Instantiate`, `Init`, one of the starts, and in the end `Clean`, all on the root. Machines nested
/// in it, at any depth, use the root's gate.
class StateMachine final : public SubStateMachineBase, public ITriggerHandler {
public:
    static void Describe(TypeBuilder<StateMachine>& type);

    /// Makes every screen, hidden.
    void Instantiate(Transform* container, IInstantiator& instantiator);
    void Init();
    void StartStateMachine(Component& runner);
    void StartStateMachineAt(const std::string& stateName, Component& runner);
    void Clean() override;
    void Dispose() { Clean(); }

    Routine Run(Handle<ITriggerHandler> handler) override;
    using SubStateMachineBase::ActivateTrigger;
    void ActivateTrigger(const std::string& trigger);

    const std::string& TriggerRequested() const override { return triggerRequested; }
    void SetTriggerRequested(std::string trigger) override { triggerRequested = std::move(trigger); }
    bool ParentalGatePassed() const { return parentalGatePassed; }

    Asset<StateParentGate> stateParentGate;
    std::string parentalGateSuccessTrigger = GateSuccessTrigger;
    std::string parentalGateFailTrigger = GateFailTrigger;

private:
    bool RequestParentalGate(SubStateMachineBase& machine, StateBase* left, StateBase& wanted);
    void ParentalGateSuccess();
    void ParentalGateFailed();
    void LeaveGate(StateBase& target, bool passed);
    void ResetParentalGatePassed_Conditional(Node& node);

    /// While the gate shows: the state that was left, the one that is wanted, and the machine that asked.
    Asset<StateBase> returnOnFail;
    Asset<StateBase> accessOnSuccess;
    Asset<SubStateMachineBase> stateMachine;
    bool parentalGatePassed = false;
    std::string triggerRequested;
};

}  // namespace VEXO::IntroMenu::Flow
