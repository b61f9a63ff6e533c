// Plays an animation state machine on its object and those below it. docs/animation.md describes the files.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/StateBehaviour.h"
#include "engine/objects/Component.h"

namespace engine {

class AnimationMachine;
class Pose;
struct AnimationState;
struct AnimationTransition;

/// Disabling it freezes the machine. Deactivating its object leaves the current states and clears the triggers, and
/// the machine starts anew when the object is active again. Parameters can be set at any time; they take effect in
/// the next animation phase, which follows the frame's routines.
class Animator final : public Component {
public:
    static void Describe(TypeBuilder<Animator>& type);

    Animator();
    ~Animator() override;

    const Asset<AnimationMachine>& Machine() const { return machine; }
    /// Starts over, with the new machine's parameters.
    void SetMachine(Asset<AnimationMachine> newMachine);

    /// A parameter that the machine lacks reads as zero; setting it logs a warning, once.
    bool HasParameter(std::string_view name) const;
    float GetFloat(std::string_view name) const;
    bool GetBool(std::string_view name) const { return GetFloat(name) != 0.0F; }
    void SetFloat(const std::string& name, float value);
    void SetBool(const std::string& name, bool value) { SetFloat(name, value ? 1.0F : 0.0F); }
    /// A trigger stays set until a transition uses it.
    void SetTrigger(const std::string& name) { SetBool(name, true); }
    void ResetTrigger(const std::string& name) { SetBool(name, false); }

    /// During a cross-fade this is already the new state. Empty without a machine.
    StateInfo CurrentState(int layer = 0) const;

    /// This animator's own copy of the first behaviour of that type on any state, or null.
    template <class T>
    T* GetBehaviour()
    {
        Prepare();
        for (const OwnBehaviour& own : behaviours) {
            if (T* found = own.behaviour.As<T>()) {
                return found;
            }
        }
        return nullptr;
    }

    /// Looks up the animated objects again, after some were added or replaced.
    void Rebind();

    float speed = 1.0F;

private:
    friend class RunningAnimators;

    struct OwnBehaviour {
        const AnimationState* state;
        Asset<StateBehaviour> behaviour;
    };
    struct Playhead {
        /// Whether the passing of time alone changes nothing any more.
        bool IsAtRest() const;

        const AnimationState* state = nullptr;
        /// In lengths of the state's clip.
        double time = 0.0;
    };
    using Callback = void (StateBehaviour::*)(Animator&, const StateInfo&);

    void OnEnabled() override;
    void OnDisabled() override;

    void Prepare();
    void Advance(float seconds);
    void MoveOn(Playhead& playhead, float seconds) const;
    void TakeDueTransition(std::size_t layer, double timeBefore);
    bool IsDue(const AnimationTransition& transition, const Playhead& playhead, double timeBefore) const;
    void Take(const AnimationTransition& transition, std::size_t layer);
    void Notify(Playhead playhead, Callback callback);
    void SendEvents(Playhead playhead, double timeBefore);
    void ShowPose(float seconds);
    float SpeedOf(const AnimationState& state) const;
    StateInfo InfoOf(const Playhead& playhead) const;

    Asset<AnimationMachine> machine;
    std::vector<float> parameters;
    std::vector<Playhead> playheads;
    std::vector<OwnBehaviour> behaviours;
    std::vector<std::string> unknownParameters;
    std::shared_ptr<Pose> pose;
    /// Rises whenever the machine starts over, so that a step notices when one of its callbacks made it.
    int run = 0;
    bool isPrepared = false;
    bool isListed = false;
    /// Nothing moves, and nothing can until a parameter changes.
    bool isSettled = false;
};

}  // namespace engine
