/*
 * Runs a menu flow from its root: it checks the graph, makes the screens, then keeps waiting for
 * the current node and following the trigger it asked for. A jump to a state that needs the gate
 * arrives here as a request from the machine making it, is kept in three fields while the gate
 * shows, and is finished by the gate's success or fail event. `Init` has to come before a start,
 * since a machine without the request handler opens such states unasked.
 */
#include "ui/flow/StateMachine.h"

#include <set>

#include "engine/reflection/TypeBuilder.h"
#include "ui/flow/FlowCheck.h"

namespace VEXO::IntroMenu::Flow {
namespace {

/// Visits the machines nested in `outer` at any depth, each once, and then `outer` itself. `seen` keeps a machine that
/// holds itself from being entered again.
void ForEachMachine(SubStateMachineBase& outer, const std::function<void(SubStateMachineBase&)>& visit,
                    std::set<const SubStateMachineBase*>& seen)
{
    // A machine's own list ends with itself, so without this mark the recursion would not end. If
    // the root holds A and A holds B, the visits go B, A, root.
    seen.insert(&outer);
    for (SubStateMachineBase* machine : outer.GetSubStateMachineBaseEnumerable()) {
        if (!seen.contains(machine)) {
            ForEachMachine(*machine, visit, seen);
        }
    }
    visit(outer);
}

void ForEachMachine(SubStateMachineBase& outer, const std::function<void(SubStateMachineBase&)>& visit)
{
    std::set<const SubStateMachineBase*> seen;
    ForEachMachine(outer, visit, seen);
}

}  // namespace

void StateMachine::Describe(TypeBuilder<StateMachine>& type)
{
    type.Base<SubStateMachineBase>()
        .Field("stateParentGate", &StateMachine::stateParentGate)
        .Field("parentalGateSuccessTrigger", &StateMachine::parentalGateSuccessTrigger)
        .Field("parentalGateFailTrigger", &StateMachine::parentalGateFailTrigger)
        .Property("parentalGatePassed", &StateMachine::parentalGatePassed);
}

void StateMachine::Instantiate(Transform* container, IInstantiator& instantiator)
{
    // Designer data: a machine without states, a gap in the graph, a machine that holds itself or a graph that stalls
    // is told by name before any screen is made, since entering it later would leave the screen before it hidden.
    std::vector<const SubStateMachineBase*> machines;
    ForEachMachine(*this, [&machines](const SubStateMachineBase& machine) {
        machine.CheckStates();
        machines.push_back(&machine);
    });
    if (!stateParentGate) {
        throw FlowException(fmt::format(R"(The StateMachine "{}" has no stateParentGate.)", name));
    }
    CheckFlow(*this, machines);
    for (StateBase* leaf : GetStateBaseEnumerable()) {
        dynamic_cast<State&>(*leaf).Instantiate(container, instantiator);
        leaf->OnEnter.Add(this, &StateMachine::ResetParentalGatePassed_Conditional);
    }
    stateParentGate->Instantiate(container, instantiator);
}

void StateMachine::Init()
{
    ForEachMachine(*this, [this](SubStateMachineBase& machine) {
        machine.OnParentalGateRequested.AddOnce(this, &StateMachine::RequestParentalGate);
    });
    stateParentGate->OnSuccess.AddOnce(this, &StateMachine::ParentalGateSuccess);
    stateParentGate->OnFail.AddOnce(this, &StateMachine::ParentalGateFailed);
    SetCurrentNode(nullptr);
    returnOnFail = accessOnSuccess = stateMachine = nullptr;
    parentalGatePassed = false;
    triggerRequested.clear();
}

void StateMachine::StartStateMachine(Component& runner)
{
    // Makes the first node current before the routine begins; `Run` would end at once if there
    // were none.
    StartSubStateMachine(parentalGatePassed);
    runner.Start(Run(this));
}

void StateMachine::StartStateMachineAt(const std::string& stateName, Component& runner)
{
    StartSubStateMachineAt(stateName, parentalGatePassed);
    runner.Start(Run(this));
}

void StateMachine::Clean()
{
    for (StateBase* leaf : GetStateBaseEnumerable()) {
        leaf->Clean();
    }
    if (stateParentGate) {
        stateParentGate->Clean();
    }
    // The qualified call cleans one machine and no more. A virtual call would land back in this
    // method for the root, which is visited too, and never end.
    ForEachMachine(*this, [](SubStateMachineBase& machine) { machine.SubStateMachineBase::Clean(); });
}

Routine StateMachine::Run(Handle<ITriggerHandler> handler)
{
    // An end is not runnable, so reaching one stops the loop.
    while (const Handle<IRunnable> node = CurrentNode().As<IRunnable>()) {
        co_await node->Run(handler);
        // Copied because the reference can lead to `triggerRequested`, which may be set anew while
        // the trigger is followed.
        ActivateTrigger(std::string(handler->TriggerRequested()));
    }
}

void StateMachine::ActivateTrigger(const std::string& trigger)
{
    auto* gate = CurrentNode().As<StateParentGate>();
    if (gate != nullptr && trigger == parentalGateSuccessTrigger) {
        gate->Success();
    } else if (gate != nullptr && trigger == parentalGateFailTrigger) {
        gate->Fail();
        // A gate in front of the start state has nothing to go back to, so it asks again.
        if (CurrentNode() == gate) {
            gate->Enter();
        }
    } else {
        // False does not force the gate: a target that needs it leads to `RequestParentalGate`,
        // which still lets the jump through if the gate has been passed.
        ActivateTrigger(trigger, false);
    }
}

bool StateMachine::RequestParentalGate(SubStateMachineBase& machine, StateBase* left, StateBase& wanted)
{
    // One success covers a run of gated states. A jump from one gated state to another is let
    // through here, but entering an ungated state clears the flag, and the next gated one asks
    // again.
    if (parentalGatePassed) {
        return false;
    }
    returnOnFail = left;
    accessOnSuccess = &wanted;
    stateMachine = &machine;
    machine.SetCurrentNode(nullptr);  // It has been left already.
    machine.ForceJumpWithoutCheck(*stateParentGate);
    return true;
}

void StateMachine::ParentalGateSuccess()
{
    LeaveGate(*accessOnSuccess, true);
}

void StateMachine::ParentalGateFailed()
{
    if (returnOnFail) {
        // The state was exited before the gate was asked for, so going back enters it afresh and
        // raises its enter event again.
        LeaveGate(*returnOnFail, false);
    }
}

void StateMachine::LeaveGate(StateBase& target, bool passed)
{
    stateMachine->ForceJumpWithoutCheck(target);
    returnOnFail = accessOnSuccess = stateMachine = nullptr;
    parentalGatePassed = passed;
}

void StateMachine::ResetParentalGatePassed_Conditional(Node& node)
{
    const auto* state = dynamic_cast<IParentalGateInfo*>(&node);
    if (state != nullptr && !state->IsParentalGateNeeded()) {
        parentalGatePassed = false;
    }
}

}  // namespace VEXO::IntroMenu::Flow
