#include "ui/flow/SubStateMachineBase.h"

#include <algorithm>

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
    std::vector<StateBase*> leaves;
    std::vector<StateBase*> nested;
    for (const auto& state : states) {
        if (const auto* machine = state.As<SubStateMachineBase>()) {
            std::ranges::copy(machine->GetStateBaseEnumerable(), std::back_inserter(nested));
        } else if (state) {
            leaves.push_back(state);
        }
    }
    leaves.insert(leaves.end(), nested.begin(), nested.end());
    return leaves;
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
    return StateBase::HasLinkTriggeredBy(trigger) ? StateBase::operator[](trigger) : (*Current())[trigger];
}

void SubStateMachineBase::ActivateTrigger(const std::string& trigger, bool gatePassed)
{
    if (!HasLinkTriggeredBy(trigger)) {
        throw ArgumentOutOfRangeError(UnknownTrigger(trigger) + " Cannot navigate!");
    }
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
    std::vector<std::string> triggers = StateBase::Triggers();
    for (const auto& state : states) {
        if (state) {
            std::ranges::copy(state->Triggers(), std::back_inserter(triggers));
        }
    }
    return triggers;
}

void SubStateMachineBase::CheckStates() const
{
    const auto empty = std::ranges::find(states, nullptr);
    if (empty != states.end()) {
        throw FlowException(fmt::format(R"(The StateMachine "{}" has an empty entry at {} of its states.)", name,
                                        empty - states.begin()));
    }
}

void SubStateMachineBase::StartSubStateMachine(bool gatePassed)
{
    CheckStates();
    if (states.empty()) {
        throw InvalidOperationError("The StateMachine \"" + name + "\" has no state.");
    }
    JumpToWithParentalCheck(*states.front(), gatePassed);
}

void SubStateMachineBase::StartSubStateMachineAt(const std::string& stateName, bool gatePassed)
{
    CheckStates();
    const auto found = std::ranges::find_if(states, [&](const auto& state) { return state->name == stateName; });
    if (found == states.end()) {
        throw InvalidOperationError("The StateMachine \"" + name + "\" has no state \"" + stateName + "\".");
    }
    JumpToWithParentalCheck(**found, gatePassed);
}

void SubStateMachineBase::JumpToWithParentalCheck(NodeBase& target, bool gatePassed)
{
    LeaveCurrent();
    auto* state = dynamic_cast<State*>(&target);
    const bool needsGate = state != nullptr && state->IsParentalGateNeeded() && !gatePassed;
    if (!needsGate || !OnParentalGateRequested.Raise(*this, Current(), *state).value_or(false)) {
        Reach(target, gatePassed);
    }
}

void SubStateMachineBase::ForceJumpWithoutCheck(NodeBase& target)
{
    LeaveCurrent();
    Reach(target, true);
}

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
