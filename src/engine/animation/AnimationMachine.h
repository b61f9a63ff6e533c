// The states of an animation and the ways between them, shared by all the animators that play it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/StateBehaviour.h"

namespace engine {

struct AnimationState;

struct AnimationParameter {
    std::string name;
    /// A bool or a trigger is 0 or 1.
    float firstValue = 0.0F;
    bool isTrigger = false;
};

struct AnimationCondition {
    enum class Test { Set, Clear, Above, Below };

    bool HoldsFor(float value) const;

    std::size_t parameter = 0;
    Test test = Test::Set;
    float threshold = 0.0F;
};

struct AnimationTransition {
    static void Describe(TypeBuilder<AnimationTransition>& type);

    std::string to;
    std::string when;
    std::optional<float> at;
    float fade = 0.0F;

    /// Worked out by the machine.
    const AnimationState* target = nullptr;
    std::vector<AnimationCondition> conditions;
    bool needsTrigger = false;
};

/// A number that content gives outright, or as the name of a parameter.
struct StateNumber {
    float In(const std::vector<float>& parameters) const { return parameter ? parameters[*parameter] : constant; }

    std::string written;
    float constant = 0.0F;
    std::optional<std::size_t> parameter;
};

struct AnimationState : Motion {
    static void Describe(TypeBuilder<AnimationState>& type);

    const Motion& Played() const { return clip ? static_cast<const Motion&>(*clip) : *this; }

    std::string name;
    Asset<AnimationClip> clip;
    StateNumber speed{"1"};
    StateNumber offset{"0"};
    std::vector<Asset<StateBehaviour>> behaviours;
    std::vector<AnimationTransition> transitions;
    /// For each track, where its target is in the machine's `Members`.
    std::vector<std::size_t> memberIndexes;
};

/// Written as a map from name to state. The first is where its layer starts.
struct AnimationStates : std::vector<AnimationState> {};

struct AnimationLayer {
    static void Describe(TypeBuilder<AnimationLayer>& type);

    AnimationStates states;
    std::vector<AnimationTransition> fromAnyState;
};

/// It is its own first layer.
class AnimationMachine final : public DataAsset, public AnimationLayer {
public:
    static void Describe(TypeBuilder<AnimationMachine>& type);

    std::size_t LayerCount() const { return 1 + upperLayers.size(); }
    const AnimationLayer& Layer(std::size_t index) const { return index == 0 ? *this : upperLayers.at(index - 1); }
    const std::vector<AnimationParameter>& Parameters() const { return parameters; }
    std::optional<std::size_t> FindParameter(std::string_view parameterName) const;
    /// Everything that any state animates, once each.
    const std::vector<AnimatedMember>& Members() const { return members; }
    /// Whether objects may lack some of what it animates or calls.
    bool IsPartial() const { return partial; }

private:
    void Link();
    void LinkLayer(AnimationLayer& layer);
    void LinkTransition(AnimationTransition& transition, const AnimationLayer& layer) const;
    void LinkNumber(StateNumber& number) const;
    AnimationCondition ParseCondition(const std::string& text) const;
    std::size_t RequireParameter(const std::string& parameterName) const;

    Value writtenParameters;
    std::vector<AnimationLayer> upperLayers;
    bool partial = false;
    std::vector<AnimationParameter> parameters;
    std::vector<AnimatedMember> members;
};

}  // namespace engine
