/*
 * Plays an animation machine on an object, with one playhead for each layer, whose time counts
 * lengths of the motion and not seconds. RunningAnimators steps the enabled animators; a full step
 * moves the playheads, tells behaviours, sends events, takes at most one transition per layer and
 * then shows the pose. Behaviours and event receivers may swap the machine or switch off the
 * object during a step. Both raise run, so code that calls out compares it with an earlier copy
 * before it touches the playheads again. While isSettled is set, a step only moves time on.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/Pose.h"
#include "engine/base/Log.h"
#include "engine/content/Resources.h"
#include "engine/reflection/Descriptions.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Time.h"

namespace engine {
namespace {

/// Keeps the rounding of frame times from making a clip end a frame late.
constexpr double Tolerance = 1e-5;
// Early enough that no point of a motion has been passed, so that events at time 0 are still to
// come.
constexpr double BeforeTheStart = -1.0;

/// How often a playhead has passed a point of its clip; both are in lengths of the clip.
int TimesPassed(const Motion& motion, double time, double point)
{
    // In a loop, time 2.6 has passed the point 0.5 three times: floor(2.1) is 2, plus 1. Without a
    // loop the count stops at 1, and before the point it is 0.
    const int rounds = std::max(FloorToInt(time + Tolerance - point), -1);
    return (motion.Loops() ? rounds : std::min(rounds, 0)) + 1;
}

void Call(const ClipEvent& event, SceneObject& root, bool mayBeMissing)
{
    bool wasReceived = false;
    if (SceneObject* object = event.path.empty() ? &root : root.Find(event.path)) {
        for (Component* component : object->GetComponents<Component>()) {
            // A method called earlier in this loop may have destroyed the component.
            const Instance receiver = component->IsAlive() ? TryInstanceOf(*component) : Instance{};
            if (const Method* method = receiver.type ? receiver.type->FindMethod(event.method) : nullptr) {
                // Set before the call, so that finding the method is what counts, however the call
                // ends.
                wasReceived = true;
                Log::Guard([&] { method->Invoke(receiver, std::array{Value(event.argument)}); });
            }
        }
    }
    if (!wasReceived && !mayBeMissing) {
        Log::Error(fmt::format("Nothing at {}/{} takes the animation event {}", root.Path(), event.path, event.method));
    }
}

}  // namespace

/// Steps the enabled animators, in the order in which they were enabled.
class RunningAnimators {
public:
    RunningAnimators()
    {
        Runtime::Current().On(FramePhase::Animation).Add(nullptr, [this] { Advance(); });
    }

    void Add(Animator& animator)
    {
        // The flag stays set until Advance drops the entry, so an animator switched off and on
        // between two frames keeps its place and is not listed twice.
        if (!std::exchange(animator.isListed, true)) {
            animators.emplace_back(&animator);
        }
    }

private:
    void Advance()
    {
        const float seconds = Time::Delta();
        // By index: an animator may enable others, which then show their first pose in this frame too.
        for (std::size_t index = 0; index < animators.size(); ++index) {
            Animator* animator = animators[index];
            if (animator != nullptr && animator->IsActiveAndEnabled()) {
                Log::Guard([=] { animator->Advance(seconds); });
            } else if (animator != nullptr) {
                animator->isListed = false;
                // The entry is only emptied here and erased after the loop, as erasing now would
                // shift the ones still to be visited.
                animators[index] = nullptr;
            }
        }
        std::erase(animators, nullptr);
    }

    std::vector<Handle<Animator>> animators;
};

void Animator::Describe(TypeBuilder<Animator>& type)
{
    type.Base<Component>()
        .Field("machine", &Animator::Machine, &Animator::SetMachine)
        .Field("speed", &Animator::speed)
        .Property("state", [](const Animator& animator) { return std::string(animator.CurrentState().name); })
        .Method("SetBool", &Animator::SetBool)
        .Method("SetFloat", &Animator::SetFloat)
        .Method("SetTrigger", &Animator::SetTrigger)
        .Method("ResetTrigger", &Animator::ResetTrigger);
}

Animator::Animator() = default;
Animator::~Animator() = default;

void Animator::SetMachine(Asset<AnimationMachine> newMachine)
{
    // The pose was built from the old machine, so it is released while that machine is still held.
    Rebind();
    ++run;
    machine = std::move(newMachine);
    isPrepared = false;
    // Playheads and behaviours point to states of the old machine and must go with it. OnStateExit
    // is not called for the states dropped here.
    playheads.clear();
    behaviours.clear();
    unknownParameters.clear();
}

bool Animator::HasParameter(std::string_view name) const
{
    return machine && machine->FindParameter(name);
}

float Animator::GetFloat(std::string_view name) const
{
    const auto index = machine ? machine->FindParameter(name) : std::nullopt;
    if (!index) {
        return 0.0F;
    }
    // Before Prepare the animator has no values of its own, so the machine's first value is given.
    return isPrepared ? parameters[*index] : machine->Parameters()[*index].firstValue;
}

void Animator::SetFloat(const std::string& name, float value)
{
    if (!machine) {
        return;
    }
    Prepare();
    if (const auto index = machine->FindParameter(name)) {
        // Only a changed value wakes a settled animator; setting the same one each frame costs no
        // full step.
        isSettled &= std::exchange(parameters[*index], value) == value;
    } else if (std::ranges::find(unknownParameters, name) == unknownParameters.end()) {
        // Remembering the name limits the warning to once for each machine set.
        unknownParameters.push_back(name);
        Log::Warning(fmt::format("The animator of {} has no parameter \"{}\"", object().Path(), name));
    }
}

StateInfo Animator::CurrentState(int layer) const
{
    if (!machine) {
        return {};
    }
    // Nothing has been stepped yet, so the answer is the state in which the layer will start.
    if (playheads.empty()) {
        const AnimationState& first = machine->Layer(layer).states.front();
        return {first.name, 0.0F, first.Played().Length()};
    }
    return InfoOf(playheads.at(layer));
}

void Animator::Rebind()
{
    isSettled = false;
    // The member is emptied before Release, so a call back into Rebind from there finds nothing to
    // release twice. The next full step builds a new pose.
    if (const auto oldPose = std::exchange(pose, nullptr)) {
        oldPose->Release();
    }
}

void Animator::OnEnabled()
{
    isSettled = false;
    GetService<RunningAnimators>().Add(*this);
}

void Animator::OnDisabled()
{
    // If just the component is switched off, the playheads stay and it later goes on from there.
    // If the object becomes inactive, the layers start again from their first states.
    if (object().IsActiveInHierarchy() || !isPrepared) {
        return;
    }
    ++run;
    for (std::size_t index = 0; index < parameters.size(); ++index) {
        // Triggers are dropped, while the other parameters keep their values for the next start.
        if (machine->Parameters()[index].isTrigger) {
            parameters[index] = 0.0F;
        }
    }
    // Whoever waits for the end of a state would otherwise wait for ever.
    for (const Playhead& playhead : std::exchange(playheads, {})) {
        Notify(playhead, &StateBehaviour::OnStateExit);
    }
}

void Animator::Prepare()
{
    // The machine is tested first, so the flag is not set without one and the work is done once a
    // machine is there.
    if (!machine || std::exchange(isPrepared, true)) {
        return;
    }
    parameters.clear();
    for (const AnimationParameter& parameter : machine->Parameters()) {
        parameters.push_back(parameter.firstValue);
    }
    for (std::size_t layer = 0; layer < machine->LayerCount(); ++layer) {
        for (const AnimationState& state : machine->Layer(layer).states) {
            for (const Asset<StateBehaviour>& behaviour : state.behaviours) {
                // The machine is shared between animators, so each gets its own copies. They are
                // kept by state, so an asset used in two states is copied twice.
                behaviours.push_back({&state, GetResources().Clone(behaviour)});
            }
        }
    }
}

void Animator::Advance(float seconds)
{
    if (!machine) {
        return;
    }
    // A negative speed counts as 0, so playheads never run backwards.
    seconds *= std::max(speed, 0.0F);
    // Time still moves, so that CurrentState goes on reporting it, but no behaviours, events,
    // transitions or pose are handled.
    if (isSettled) {
        for (Playhead& playhead : playheads) {
            MoveOn(playhead, seconds);
        }
        return;
    }

    Prepare();
    // Set before anything is called, so that whatever happens during the step, such as a changed
    // parameter, can clear it again.
    isSettled = true;
    const int thisRun = run;
    const bool isStarting = playheads.empty();
    for (std::size_t layer = playheads.size(); layer < machine->LayerCount(); ++layer) {
        // All layers get their playheads before the first behaviour is told, so that it can ask
        // for the state of any layer.
        playheads.push_back({&machine->Layer(layer).states.front()});
    }
    for (std::size_t layer = 0; run == thisRun && layer < playheads.size(); ++layer) {
        double timeBefore = BeforeTheStart;
        // The first step does not move time, so the start of the motion is shown and its events at
        // time 0 are sent.
        if (isStarting) {
            Notify(playheads[layer], &StateBehaviour::OnStateEnter);
        } else {
            timeBefore = playheads[layer].time;
            MoveOn(playheads[layer], seconds);
            Notify(playheads[layer], &StateBehaviour::OnStateUpdate);
        }
        if (run == thisRun) {
            SendEvents(playheads[layer], timeBefore);
        }
        if (run == thisRun) {
            // Transitions come after the events, so those reached in this step are heard before
            // the state is left.
            TakeDueTransition(layer, timeBefore);
        }
    }
    if (run == thisRun) {
        ShowPose(seconds);
    }
    isSettled &= std::ranges::all_of(playheads, &Playhead::IsAtRest);
}

bool Animator::Playhead::IsAtRest() const
{
    const Motion& motion = state->Played();
    const auto waitsForTime = [this](const AnimationTransition& transition) {
        return transition.at && *transition.at > time;
    };
    // At rest means that time alone changes nothing more. A transition at 1.5 still keeps a
    // playhead at 1.2 going, and so does any behaviour, since it expects OnStateUpdate.
    return !motion.Loops() && time >= 1.0 && state->behaviours.empty() &&
           std::ranges::none_of(state->transitions, waitsForTime);
}

void Animator::MoveOn(Playhead& playhead, float seconds) const
{
    const float length = playhead.state->Played().Length();
    // Half a second at speed 2 moves a motion of 4 seconds by 0.25. A motion without length moves
    // by a whole round each step, so it ends at once and nothing is divided by 0.
    playhead.time += length > 0.0F ? seconds * SpeedOf(*playhead.state) / length : 1.0;
}

void Animator::TakeDueTransition(std::size_t layer, double timeBefore)
{
    const Playhead playhead = playheads[layer];
    // Transitions from any state come before the state's own, and in each list the first that is
    // due wins.
    for (const AnimationTransition& transition : machine->Layer(layer).fromAnyState) {
        // IsAtRest sees only the state's own transitions, so a timed one from any state has to
        // keep the animator awake here.
        isSettled &= !transition.at;
        // Without this a state would be entered anew in each step while the conditions hold. A
        // trigger permits it, because Take spends the trigger.
        const bool mayEnter = transition.target != playhead.state || transition.needsTrigger;
        if (mayEnter && IsDue(transition, playhead, timeBefore)) {
            return Take(transition, layer);
        }
    }
    for (const AnimationTransition& transition : playhead.state->transitions) {
        if (IsDue(transition, playhead, timeBefore)) {
            return Take(transition, layer);
        }
    }
}

bool Animator::IsDue(const AnimationTransition& transition, const Playhead& playhead, double timeBefore) const
{
    if (transition.at) {
        const Motion& motion = playhead.state->Played();
        // In a loop the point must be passed in this very step: at 0.9, going from 1.85 to 1.95
        // raises the count from 1 to 2. Without a loop a point once passed stays passed, so the
        // transition can wait for its conditions.
        const int passedBefore = motion.Loops() ? TimesPassed(motion, timeBefore, *transition.at) : 0;
        if (TimesPassed(motion, playhead.time, *transition.at) == passedBefore) {
            return false;
        }
    }
    return std::ranges::all_of(transition.conditions, [this](const AnimationCondition& condition) {
        return condition.HoldsFor(parameters[condition.parameter]);
    });
}

void Animator::Take(const AnimationTransition& transition, std::size_t layer)
{
    for (const AnimationCondition& condition : transition.conditions) {
        // Only the triggers of the transition taken are spent; others stay set until they are used
        // or reset.
        if (machine->Parameters()[condition.parameter].isTrigger) {
            parameters[condition.parameter] = 0.0F;
        }
    }
    const int thisRun = run;
    const Playhead entered{transition.target};
    // The layer already has its new state when OnStateExit is called, so CurrentState then names
    // the state entered.
    const Playhead left = std::exchange(playheads[layer], entered);
    // There is no pose before the first one is shown or after Rebind.
    if (pose) {
        pose->Fade(*left.state, transition.fade);
        pose->Fade(*entered.state, transition.fade);
    }
    Notify(left, &StateBehaviour::OnStateExit);
    if (run == thisRun) {
        Notify(entered, &StateBehaviour::OnStateEnter);
    }
    if (run == thisRun) {
        // Events at time 0 have to go out now, because the next step starts from a time that has
        // already passed them.
        SendEvents(entered, BeforeTheStart);
    }
}

// The playhead is passed by value, since a callback may empty the list it came from. The loop goes
// by index because SetMachine, called from a callback, clears the behaviours.
void Animator::Notify(Playhead playhead, Callback callback)
{
    for (std::size_t index = 0; index < behaviours.size(); ++index) {
        if (behaviours[index].state == playhead.state) {
            Log::Guard([&] { (*behaviours[index].behaviour.*callback)(*this, InfoOf(playhead)); });
        }
    }
}

void Animator::SendEvents(Playhead playhead, double timeBefore)
{
    const Motion& motion = playhead.state->Played();
    // By round, so that the end of a loop is heard before its new beginning.
    std::multimap<int, const ClipEvent*> due;
    for (const ClipEvent& event : motion.Events()) {
        // Event times are in seconds and become shares of the length: 0.5 in a motion of 2 seconds
        // gives 0.25.
        const double point = motion.Length() > 0.0F ? event.time / motion.Length() : 0.0;
        const int round = TimesPassed(motion, playhead.time, point);
        // Going from 0.85 to 1.15 in a loop, an event at 0.9 is due in round 1 and one at 0.1 in
        // round 2, so they are sent in that order. An event is sent once per step, even if several
        // rounds went by.
        if (round > TimesPassed(motion, timeBefore, point)) {
            due.emplace(round, &event);
        }
    }
    const int thisRun = run;
    for (const auto& [round, event] : due) {
        // The events belong to the machine, which an earlier call may have replaced; it may also
        // have destroyed this animator.
        if (run == thisRun && IsAlive()) {
            Call(*event, object(), machine->IsPartial());
        }
    }
}

void Animator::ShowPose(float seconds)
{
    if (!pose) {
        pose = std::make_shared<Pose>(*machine, object());
    }
    for (const Playhead& playhead : playheads) {
        const Motion& motion = playhead.state->Played();
        const double shifted = playhead.time + playhead.state->offset.In(parameters);
        // In a loop, time 2.25 with an offset of 0.5 gives 0.75. Without a loop the offset is not
        // used, and the last pose is held from the end on.
        const double share = motion.Loops()                    ? shifted - std::floor(shifted)
                             : playhead.time + Tolerance < 1.0 ? playhead.time
                                                               : 1.0;
        // Multiplying by the length turns the share back into seconds, the unit of the keys.
        pose->Mix(*playhead.state, static_cast<float>(share) * motion.Length());
    }
    // A setter may run hooks that make this animator drop its pose.
    const auto shownPose = pose;
    // A true result keeps the animator awake, so that the pose is shown again in the next step.
    if (shownPose->Show(seconds)) {
        isSettled = false;
    }
}

float Animator::SpeedOf(const AnimationState& state) const
{
    return std::max(0.0F, state.speed.In(parameters));
}

StateInfo Animator::InfoOf(const Playhead& playhead) const
{
    const float rate = SpeedOf(*playhead.state) * speed;
    const float length = playhead.state->Played().Length();
    // The length is what the motion takes at the present rate: 2 seconds at rate 2 are reported as
    // 1. When stopped, the plain length is given, which avoids dividing by 0.
    return {playhead.state->name, static_cast<float>(playhead.time), rate > 0.0F ? length / rate : length};
}

}  // namespace engine
