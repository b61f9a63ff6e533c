/*
 * Turns the written form of an animation machine into one that animators can run without looking
 * up names. Decoding fills in texts and states, and then Link replaces the names of parameters and
 * states by indexes and pointers, and gathers the animated members of all layers into one list.
 * Parameters come first, because conditions, speeds and offsets refer to them. Transitions point
 * into the vectors of states, so these must not grow, shrink or move after linking. A name that
 * cannot be resolved is thrown as FormatError.
 */
#include "engine/animation/AnimationMachine.h"

#include "engine/base/Errors.h"
#include "engine/base/Text.h"
#include "engine/reflection/TypeBuilder.h"

namespace engine {

template <>
struct Codec<StateNumber> {
    static Value Encode(const StateNumber& number) { return number.written; }
    // Only the text is known at this point, since the parameters may not be. Assigning a fresh
    // StateNumber also drops an earlier constant or index, and LinkNumber fills in the new one.
    static void Decode(const Value& value, StateNumber& number, const Reader&) { number = {value.AsText()}; }
};

template <>
struct Codec<AnimationStates> {
    static Value Encode(const AnimationStates& states)
    {
        Value::Map map;
        for (const AnimationState& state : states) {
            map.emplace_back(state.name, engine::Encode(state));
        }
        return map;
    }
    static void Decode(const Value& value, AnimationStates& states, const Reader& reader)
    {
        states.clear();
        // The order of the map is kept, because the first state is the one where the layer starts.
        for (const auto& [name, definition] : value.AsMap()) {
            states.push_back(DecodeAs<AnimationState>(definition, reader));
            // The name is the key of the map and not a field of the state, so it is set after
            // decoding.
            states.back().name = name;
        }
    }
};

namespace {

// All kinds end up as a float: "trigger" gives 0 with the flag set, "true" gives 1, and "2.5"
// gives 2.5.
AnimationParameter ParseParameter(const std::string& name, const Value& value)
{
    const std::string text = value.AsText();
    if (text == "trigger") {
        return {name, 0.0F, true};
    }
    if (text == "true" || text == "false") {
        return {name, text == "true" ? 1.0F : 0.0F};
    }
    return {name, DecodeAs<float>(value)};
}

}  // namespace

void StateBehaviour::Describe(TypeBuilder<StateBehaviour>& type)
{
    type.Base<DataAsset>();
}

bool AnimationCondition::HoldsFor(float value) const
{
    // Both comparisons are strict, so a value equal to the threshold is neither above nor below
    // it. Set holds for anything but 0, negative numbers included.
    switch (test) {
        case Test::Above:
            return value > threshold;
        case Test::Below:
            return value < threshold;
        case Test::Clear:
            return value == 0.0F;
        case Test::Set:
            break;
    }
    return value != 0.0F;
}

void AnimationTransition::Describe(TypeBuilder<AnimationTransition>& type)
{
    type.Field("to", &AnimationTransition::to)
        .Field("when", &AnimationTransition::when)
        .Field("at", &AnimationTransition::at)
        .Field("fade", &AnimationTransition::fade);
}

void AnimationState::Describe(TypeBuilder<AnimationState>& type)
{
    type.Base<Motion>()
        .Field("clip", &AnimationState::clip)
        .Field("speed", &AnimationState::speed)
        .Field("offset", &AnimationState::offset)
        .Field("behaviours", &AnimationState::behaviours)
        .Field("transitions", &AnimationState::transitions);
}

void AnimationLayer::Describe(TypeBuilder<AnimationLayer>& type)
{
    type.Field("states", &AnimationLayer::states).Field("any", &AnimationLayer::fromAnyState);
}

void AnimationMachine::Describe(TypeBuilder<AnimationMachine>& type)
{
    // With AnimationLayer as a base, the machine's own "states" and "any" form layer 0, and
    // "layers" holds those after it.
    type.Base<DataAsset>()
        .Base<AnimationLayer>()
        .Field("parameters", &AnimationMachine::writtenParameters)
        .Field("layers", &AnimationMachine::upperLayers)
        .Field("partial", &AnimationMachine::partial)
        .AfterDeserialize(&AnimationMachine::Link);
}

std::optional<std::size_t> AnimationMachine::FindParameter(std::string_view parameterName) const
{
    // The index is also the place of the value in each animator's own list, which is filled in the
    // same order.
    const auto found = std::ranges::find(parameters, parameterName, &AnimationParameter::name);
    return found == parameters.end() ? std::nullopt : std::optional<std::size_t>(found - parameters.begin());
}

void AnimationMachine::Link()
{
    // Members are cleared here and not in LinkLayer, because the layers add to one common list.
    parameters.clear();
    members.clear();
    for (const auto& [parameterName, value] : writtenParameters.AsMap()) {
        parameters.push_back(ParseParameter(parameterName, value));
    }
    LinkLayer(*this);
    for (AnimationLayer& layer : upperLayers) {
        LinkLayer(layer);
    }
}

void AnimationMachine::LinkLayer(AnimationLayer& layer)
{
    // Animators start a layer with states.front(), which needs at least one state.
    if (layer.states.empty()) {
        throw FormatError("every layer of an animation machine needs a state");
    }
    for (AnimationTransition& transition : layer.fromAnyState) {
        LinkTransition(transition, layer);
    }
    for (AnimationState& state : layer.states) {
        // Played() prefers the clip, so a motion written in the state would be ignored without a
        // word. Even a length alone counts as a motion here.
        if (state.clip && (state.Length() > 0.0F || !state.Tracks().empty() || !state.Events().empty())) {
            throw FormatError(fmt::format("the state \"{}\" has both a clip and a motion of its own", state.name));
        }
        LinkNumber(state.speed);
        LinkNumber(state.offset);
        for (AnimationTransition& transition : state.transitions) {
            LinkTransition(transition, layer);
        }
        state.memberIndexes.clear();
        for (const Track& track : state.Played().Tracks()) {
            // A target not found gives the size of the list, which is just the index it gets when
            // added below. With 3 members, a new target is noted as 3 and then becomes the fourth.
            state.memberIndexes.push_back(std::ranges::find(members, track.target) - members.begin());
            if (state.memberIndexes.back() == members.size()) {
                members.push_back(track.target);
            }
        }
    }
}

void AnimationMachine::LinkTransition(AnimationTransition& transition, const AnimationLayer& layer) const
{
    // The search covers only the layer of the transition, so a state of another layer cannot be
    // its target.
    const auto target = std::ranges::find(layer.states, transition.to, &AnimationState::name);
    if (target == layer.states.end()) {
        throw FormatError(fmt::format("there is no state \"{}\" to go to", transition.to));
    }
    transition.target = &*target;
    transition.conditions.clear();
    if (transition.when.empty()) {
        // With neither a condition nor a time, the state is left when its motion has played once.
        // A transition with conditions but no time may go at any moment.
        transition.at = transition.at.value_or(1.0F);
        return;
    }
    // "grounded and speed > 2" becomes "grounded" and "speed > 2", and all the parts have to hold.
    for (const std::string& text : Split(ReplaceAll(transition.when, " and ", "&"), '&')) {
        const AnimationCondition condition = ParseCondition(text);
        transition.conditions.push_back(condition);
        // "not jump" does not count, since it needs the trigger to be clear. Animators use the
        // flag to decide whether a state may be entered again from itself.
        transition.needsTrigger |=
            parameters[condition.parameter].isTrigger && condition.test == AnimationCondition::Test::Set;
    }
}

void AnimationMachine::LinkNumber(StateNumber& number) const
{
    // A number is tried first, so "2" is a constant even if a parameter has that name.
    if (const auto constant = ParseNumber(number.written)) {
        number.constant = static_cast<float>(*constant);
    } else {
        number.parameter = RequireParameter(number.written);
    }
}

AnimationCondition AnimationMachine::ParseCondition(const std::string& text) const
{
    using Test = AnimationCondition::Test;
    // Words are told apart by spaces alone: "speed > 2" is a comparison, while "speed>2" is taken
    // as the name of a parameter.
    const auto words = Split(Trim(text), ' ');
    if (words.size() == 1) {
        return {RequireParameter(words[0]), Test::Set};
    }
    if (words.size() == 2 && words[0] == "not") {
        return {RequireParameter(words[1]), Test::Clear};
    }
    if (words.size() == 3 && (words[1] == ">" || words[1] == "<")) {
        return {RequireParameter(words[0]), words[1] == ">" ? Test::Above : Test::Below, DecodeAs<float>(words[2])};
    }
    throw FormatError(fmt::format("\"{}\" is not a condition", text));
}

std::size_t AnimationMachine::RequireParameter(const std::string& parameterName) const
{
    const auto index = FindParameter(parameterName);
    if (!index) {
        throw FormatError(fmt::format("there is no parameter \"{}\"", parameterName));
    }
    return *index;
}

}  // namespace engine
