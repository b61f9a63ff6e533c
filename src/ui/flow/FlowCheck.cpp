#include "ui/flow/FlowCheck.h"

#include <algorithm>
#include <map>
#include <set>

#include "engine/base/Text.h"

namespace VEXO::IntroMenu::Flow {
namespace {

/// A machine with its current node, reached by a trigger, which a screen without a routine passes on. The start has
/// no trigger.
struct Step {
    const SubStateMachineBase* machine = nullptr;
    const NodeBase* node = nullptr;
    std::string trigger;

    auto operator<=>(const Step&) const = default;
};

/// What a screen of the state does: one with a routine waits and then names any trigger; one without passes on the
/// trigger that led to it at once. A state without a template is refused when its screen is made.
bool Waits(const State& state)
{
    return !state.data || state.data->GetComponent<IRunnable>() != nullptr;
}

/// Walks every step that the flow can take, as the machines take them: a machine's own links count before those of its
/// current node, and a machine that ends has its holder follow the same trigger.
class FlowWalk {
public:
    FlowWalk(const SubStateMachineBase& root, const std::vector<const SubStateMachineBase*>& machines)
        : root(root), machines(machines), leaves(root.GetStateBaseEnumerable())
    {
    }

    void Check()
    {
        CheckLinkTargets();
        for (const auto& state : root.states) {
            Visit({&root, state.get(), {}});  // The flow may be started at any of the root's states.
        }
        while (!pending.empty()) {
            const Step step = pending.back();
            pending.pop_back();
            Take(step);
        }
        CheckForRounds();
    }

private:
    bool InGraph(const StateBase* node) const
    {
        return std::ranges::find(leaves, node) != leaves.end() || std::ranges::find(machines, node) != machines.end();
    }

    void CheckLinkTargets() const
    {
        std::vector<const StateBase*> nodes(leaves.begin(), leaves.end());
        nodes.insert(nodes.end(), machines.begin(), machines.end());
        for (const StateBase* node : nodes) {
            for (const Link& link : node->links) {
                const auto* target = link.target.As<StateBase>();
                if (target != nullptr && !InGraph(target)) {
                    throw FlowException(fmt::format(
                        R"(The link "{}" of "{}" leads to "{}", which is among the states of no machine of the )"
                        R"(StateMachine "{}", and so has no screen.)",
                        link.trigger, node->name, target->name, root.name));
                }
            }
        }
    }

    void Visit(const Step& step)
    {
        if (steps.insert(step).second) {
            pending.push_back(step);
        }
    }

    void Take(const Step& step)
    {
        if (const auto* nested = dynamic_cast<const SubStateMachineBase*>(step.node)) {
            holders[nested].push_back(step);
            Enter(step, {nested, nested->states.front().get(), step.trigger});
            for (const Step& end : ends[nested]) {
                Leave(end, step);
            }
        } else if (dynamic_cast<const StateEnd*>(step.node) != nullptr) {
            if (ends[step.machine].insert(step).second) {
                for (const Step& holder : holders[step.machine]) {
                    Leave(step, holder);
                }
            }
        } else if (const auto* state = dynamic_cast<const State*>(step.node)) {
            if (Waits(*state)) {
                for (const std::string& trigger : state->Triggers()) {
                    Follow(step, *step.machine, *state, trigger);
                }
                for (const std::string& trigger : step.machine->StateBase::Triggers()) {
                    Follow(step, *step.machine, *state, trigger);
                }
            } else if (!step.trigger.empty() && !Follow(step, *step.machine, *state, step.trigger, true)) {
                throw FlowException(fmt::format(
                    R"(The state "{}" has no routine, and passes on "{}", for which neither it nor the StateMachine )"
                    R"("{}" has a link.)",
                    state->name, step.trigger, step.machine->name));
            }
        }
    }

    /// The machine whose `end` this is has been left by its holder.
    void Leave(const Step& end, const Step& holder)
    {
        const auto& ended = dynamic_cast<const StateBase&>(*holder.node);
        if (!Follow(end, *holder.machine, ended, end.trigger, true)) {
            throw FlowException(fmt::format(
                R"(The StateMachine "{}" ends by "{}", for which neither it nor the StateMachine "{}", which holds )"
                R"(it, has a link.)",
                ended.name, end.trigger, holder.machine->name));
        }
    }

    /// Whether there is a link for the trigger. One that leads to neither a state nor an end is refused, by its state's
    /// name, when it is taken.
    bool Follow(const Step& from, const SubStateMachineBase& machine, const StateBase& node, const std::string& trigger,
                bool immediately = false)
    {
        const StateBase& owner = machine.StateBase::HasLinkTriggeredBy(trigger) ? machine : node;
        const auto link = std::ranges::find(owner.links, trigger, &Link::trigger);
        if (link == owner.links.end()) {
            return false;
        }
        if (link->target.As<StateBase>() != nullptr || link->target.As<StateEnd>() != nullptr) {
            const Step to{&machine, link->target.get(), trigger};
            if (immediately) {
                Enter(from, to);
            } else {
                Visit(to);
            }
        }
        return true;
    }

    /// A step that follows `from` in the same frame.
    void Enter(const Step& from, const Step& to)
    {
        atOnce[from].push_back(to);
        Visit(to);
    }

    /// Steps that follow one another in the same frame, and come round, stall the flow.
    void CheckForRounds() const
    {
        std::set<Step> done;
        std::vector<Step> path;
        for (const Step& step : steps) {
            FindRound(step, done, path);
        }
    }

    void FindRound(const Step& step, std::set<Step>& done, std::vector<Step>& path) const
    {
        if (done.contains(step)) {
            return;
        }
        if (const auto again = std::ranges::find(path, step); again != path.end()) {
            std::vector<std::string> names;
            for (auto inRound = again; inRound != path.end(); ++inRound) {
                if (dynamic_cast<const State*>(inRound->node) != nullptr) {
                    names.push_back(inRound->node->name);
                }
            }
            if (names.empty()) {
                return;  // Machines alone, each ending the other: a machine entered again from within holds nothing.
            }
            std::ranges::sort(names);  // The round may have been found from any of its states.
            throw FlowException(fmt::format(R"(The states "{}" of the StateMachine "{}" pass "{}" round among )"
                                            R"(themselves, and none of their screens has a routine that waits.)",
                                            Join(names, R"(", ")"), again->machine->name, again->trigger));
        }
        path.push_back(step);
        if (const auto next = atOnce.find(step); next != atOnce.end()) {
            for (const Step& to : next->second) {
                FindRound(to, done, path);
            }
        }
        path.pop_back();
        done.insert(step);
    }

    const SubStateMachineBase& root;
    const std::vector<const SubStateMachineBase*>& machines;
    std::vector<StateBase*> leaves;
    std::set<Step> steps;
    std::vector<Step> pending;
    std::map<Step, std::vector<Step>> atOnce;
    /// For each machine, the steps that lead to it and those that end it.
    std::map<const SubStateMachineBase*, std::vector<Step>> holders;
    std::map<const SubStateMachineBase*, std::set<Step>> ends;
};

}  // namespace

void CheckFlow(const SubStateMachineBase& root, const std::vector<const SubStateMachineBase*>& machines)
{
    FlowWalk(root, machines).Check();
}

}  // namespace VEXO::IntroMenu::Flow
