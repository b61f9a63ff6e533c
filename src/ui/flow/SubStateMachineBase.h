#pragma once

#include <set>
#include <string>
#include <vector>

#include "ui/flow/State.h"

namespace VEXO::IntroMenu::Flow {

/// A state that holds states, of which one is current. Its own links count before those of the current state.
class SubStateMachineBase : public StateBase {
public:
    static void Describe(TypeBuilder<SubStateMachineBase>& type);

    const Asset<NodeBase>& CurrentNode() const { return current; }
    void SetCurrentNode(NodeBase* node) { current = node; }
    /// Null before the start, at the gate and at the end.
    StateBase* Current() const { return current.As<StateBase>(); }

    /// The states that are no machines: its own, then those of the machines in it, at any depth, each once, so that a
    /// state that two machines hold has one screen. A machine that holds itself is not entered again, so that such a
    /// graph can be refused and cleaned.
    std::vector<StateBase*> GetStateBaseEnumerable() const;
    /// The machines directly in it, then itself.
    std::vector<SubStateMachineBase*> GetSubStateMachineBaseEnumerable();

    bool HasLinkTriggeredBy(const std::string& trigger) const override;
    /// These two throw `ArgumentOutOfRangeError` for a trigger that neither it nor its current state has.
    NodeBase& operator[](const std::string& trigger) const override;
    void ActivateTrigger(const std::string& trigger, bool gatePassed);
    std::vector<std::string> Triggers() const override;

    /// Throws `FlowException`, naming this machine, when it has no state or an empty entry in `states`, or when it is
    /// among its own states at some depth: running it would enter it without end.
    void CheckStates() const;
    /// These two throw `InvalidOperationError` when there is no such state, and check the states first.
    void StartSubStateMachine(bool gatePassed);
    void StartSubStateMachineAt(const std::string& stateName, bool gatePassed);
    void JumpToWithParentalCheck(NodeBase& target, bool gatePassed);
    void ForceJumpWithoutCheck(NodeBase& target);

    void Clean() override;

    /// The first is the start.
    std::vector<Asset<StateBase>> states;
    /// With the state being left, if any, and the one wanted. The answer tells whether the gate has taken over.
    Query<bool, SubStateMachineBase&, StateBase*, StateBase&> OnParentalGateRequested;
    Event<> EndReached;

private:
    /// `around` holds the machines being walked, the outermost first; none of them is entered again.
    void CollectLeaves(std::vector<const SubStateMachineBase*>& around, std::vector<StateBase*>& leaves) const;
    void CollectTriggers(std::vector<const SubStateMachineBase*>& around, std::vector<std::string>& triggers) const;
    /// Whether `machine` is among the states of this one at some depth; `through` gets the machines between them.
    bool Holds(const SubStateMachineBase& machine, std::set<const SubStateMachineBase*>& seen,
               std::vector<std::string>& through) const;
    void LeaveCurrent() const;
    void Reach(NodeBase& target, bool gatePassed);
    std::string UnknownTrigger(const std::string& trigger) const;

    Asset<NodeBase> current;
};

}  // namespace VEXO::IntroMenu::Flow
