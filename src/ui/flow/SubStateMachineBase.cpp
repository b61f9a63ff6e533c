/*
 * Moves a machine from node to node and walks graphs in which machines hold machines. A trigger is
 * looked up in the machine's own links, then down the chain of current states. The jump leaves the
 * current state, asks for the gate if the target needs it, and otherwise reaches the target, which
 * for a nested machine means starting it at its first state. The walks guard against a machine
 * that holds itself, because checking and cleaning must finish on such a graph too.
 */
#include "ui/flow/SubStateMachineBase.h"

#include <algorithm>

#include "engine/base/Text.h"
#include "engine/reflection/TypeBuilder.h"

namespace VEXO::IntroMenu::Flow {

void SubStateMachineBase::Describe(TypeBuilder<SubStateMachineBase>& type)
{
    type.Base<StateBase>()
        .Field("states", &SubStateMachineBase::states)
        .Property("current", &SubStateMachineBase::current);
}

std::vector<StateBase*> SubStateMachineBase::GetStateBaseEnumerable() const
{
    std::vector<const SubStateMachineBase*> around;
    std::vector<StateBase*> leaves;
    CollectLeaves(around, leaves);
    return leaves;
}

// Its own leaves are gathered before any nested machine is entered: for the states a, N, b, where
// N holds c and a, the result is a, b, c. `around` is just the path walked so far, so a machine
// held in two places is walked twice, and the search in `leaves` drops the repeats.
void SubStateMachineBase::CollectLeaves(std::vector<const SubStateMachineBase*>& around,
                                        std::vector<StateBase*>& leaves) const
{
    around.push_back(this);
    std::vector<const SubStateMachineBase*> machines;
    for (const auto& state : states) {
        if (const auto* machine = state.As<SubStateMachineBase>()) {
            machines.push_back(machine);
        } else if (state && std::ranges::find(leaves, state.get()) == leaves.end()) {
            leaves.push_back(state);
        }
    }
    for (const SubStateMachineBase* machine : machines) {
        if (std::ranges::find(around, machine) == around.end()) {
            machine->CollectLeaves(around, leaves);
        }
    }
    around.pop_back();
}

std::vector<SubStateMachineBase*> SubStateMachineBase::GetSubStateMachineBaseEnumerable()
{
    std::vector<SubStateMachineBase*> machines;
    for (const auto& state : states) {
        if (auto* machine = state.As<SubStateMachineBase>()) {
            machines.push_back(machine);
        }
    }
    machines.push_back(this);
    return machines;
}

bool SubStateMachineBase::HasLinkTriggeredBy(const std::string& trigger) const
{
    return StateBase::HasLinkTriggeredBy(trigger) || (Current() != nullptr && Current()->HasLinkTriggeredBy(trigger));
}

NodeBase& SubStateMachineBase::operator[](const std::string& trigger) const
{
    if (!HasLinkTriggeredBy(trigger)) {
        throw ArgumentOutOfRangeError(UnknownTrigger(trigger));
    }
    // `Current()` cannot be null in the last branch: the check above found the trigger, and if the
    // machine's own links lack it, the current state has it.
    return StateBase::HasLinkTriggeredBy(trigger) ? StateBase::operator[](trigger) : (*Current())[trigger];
}

void SubStateMachineBase::ActivateTrigger(const std::string& trigger, bool gatePassed)
{
    if (!HasLinkTriggeredBy(trigger)) {
        throw ArgumentOutOfRangeError(UnknownTrigger(trigger) + " Cannot navigate!");
    }
    // The jump is made by this machine even when the link belongs to a state further down, so it
    // is this machine's current node that changes.
    JumpToWithParentalCheck((*this)[trigger], gatePassed);
}

std::string SubStateMachineBase::UnknownTrigger(const std::string& trigger) const
{
    return fmt::format(
        R"(Trigger "{}" does not existe in the current StateMachine "{}" nor in any of its curent node.)", trigger,
        name);
}

std::vector<std::string> SubStateMachineBase::Triggers() const
{
    std::vector<const SubStateMachineBase*> around;
    std::vector<std::string> triggers;
    CollectTriggers(around, triggers);
    return triggers;
}

// Lists the triggers of all the states held, not just the current one, so a listed trigger may
// have no link to follow at the moment. Repeats are kept.
void SubStateMachineBase::CollectTriggers(std::vector<const SubStateMachineBase*>& around,
                                          std::vector<std::string>& triggers) const
{
    std::ranges::copy(StateBase::Triggers(), std::back_inserter(triggers));
    around.push_back(this);
    for (const auto& state : states) {
        if (const auto* machine = state.As<SubStateMachineBase>()) {
            if (std::ranges::find(around, machine) == around.end()) {
                machine->CollectTriggers(around, triggers);
            }
        } else if (state) {
            std::ranges::copy(state->Triggers(), std::back_inserter(triggers));
        }
    }
    around.pop_back();
}

void SubStateMachineBase::CheckStates() const
{
    if (states.empty()) {
        throw FlowException(fmt::format(R"(The StateMachine "{}" has no state.)", name));
    }
    const auto empty = std::ranges::find(states, nullptr);
    if (empty != states.end()) {
        throw FlowException(fmt::format(R"(The StateMachine "{}" has an empty entry at {} of its states.)", name,
                                        empty - states.begin()));
    }
    std::set<const SubStateMachineBase*> seen;
    std::vector<std::string> through;
    if (Holds(*this, seen, through)) {
        throw FlowException(
            fmt::format(R"(The StateMachine "{}" is among its own states{}.)", name,
                        through.empty() ? "" : fmt::format(R"(, through "{}")", Join(through, R"(", ")"))));
    }
}

// Searches for a way back to `machine`. If A holds B and B holds A, the check on A puts B in
// `through`, finds A among B's states and names B in the message. A loop that does not contain
// `machine` stops at `seen` and gives false; it is found when its own members are checked.
bool SubStateMachineBase::Holds(const SubStateMachineBase& machine, std::set<const SubStateMachineBase*>& seen,
                                std::vector<std::string>& through) const
{
    for (const auto& state : states) {
        const auto* nested = state.As<SubStateMachineBase>();
        if (nested == &machine) {
            return true;
        }
        if (nested != nullptr && seen.insert(nested).second) {
            through.push_back(nested->name);
            if (nested->Holds(machine, seen, through)) {
                return true;
            }
            through.pop_back();
        }
    }
    return false;
}

void SubStateMachineBase::StartSubStateMachine(bool gatePassed)
{
    CheckStates();
    JumpToWithParentalCheck(*states.front(), gatePassed);
}

void SubStateMachineBase::StartSubStateMachineAt(const std::string& stateName, bool gatePassed)
{
    // The search below reads the names of the entries, so an empty one has to be refused first.
    CheckStates();
    const auto found = std::ranges::find_if(states, [&](const auto& state) { return state->name == stateName; });
    if (found == states.end()) {
        throw InvalidOperationError("The StateMachine \"" + name + "\" has no state \"" + stateName + "\".");
    }
    JumpToWithParentalCheck(**found, gatePassed);
}

// The state is exited before the gate is asked for, but `current` still holds it, and the handler
// receives it as the place to return to. A machine as target asks nothing itself; `gatePassed`
// travels on to its first state.
void SubStateMachineBase::JumpToWithParentalCheck(NodeBase& target, bool gatePassed)
{
    LeaveCurrent();
    auto* state = dynamic_cast<State*>(&target);
    const bool needsGate = state != nullptr && state->IsParentalGateNeeded() && !gatePassed;
    // `state` is dereferenced only when the gate is needed, and then it is not null. No answer
    // counts as false, so the target is reached directly.
    if (!needsGate || !OnParentalGateRequested.Raise(*this, Current(), *state).value_or(false)) {
        Reach(target, gatePassed);
    }
}

void SubStateMachineBase::ForceJumpWithoutCheck(NodeBase& target)
{
    LeaveCurrent();
    Reach(target, true);
}

// At the gate `Current()` is null, so the gate is not exited here but by its own `Success` or
// `Fail`.
void SubStateMachineBase::LeaveCurrent() const
{
    if (StateBase* state = Current()) {
        state->Exit();
    }
}

void SubStateMachineBase::Reach(NodeBase& target, bool gatePassed)
{
    current = &target;
    if (auto* machine = current.As<SubStateMachineBase>()) {
        machine->StartSubStateMachine(gatePassed);
    } else if (auto* node = current.As<Node>()) {
        node->Enter();
    } else {
        EndReached.Raise();
    }
}

void SubStateMachineBase::Clean()
{
    StateBase::Clean();
    OnParentalGateRequested.Clear();
    EndReached.Clear();
    current = nullptr;
}

}  // namespace VEXO::IntroMenu::Flow
