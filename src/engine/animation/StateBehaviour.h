// Code that content attaches to a state of an animation machine.
#pragma once

#include <string_view>

#include "engine/content/DataAsset.h"

namespace engine {

class Animator;

struct StateInfo {
    std::string_view name;
    /// 0 when the state is entered and 1 at the end of its clip; it keeps rising after that.
    float normalizedTime = 0.0F;
    /// The seconds that the clip takes once, at the state's present speed.
    float length = 0.0F;
};

/// Every animator works on its own copy, made from the fields of the one in the machine.
class StateBehaviour : public DataAsset {
public:
    static void Describe(TypeBuilder<StateBehaviour>& type);

    virtual void OnStateEnter(Animator& /*animator*/, const StateInfo& /*state*/) {}
    /// In every frame after that of entering, the frame of leaving included.
    virtual void OnStateUpdate(Animator& /*animator*/, const StateInfo& /*state*/) {}
    virtual void OnStateExit(Animator& /*animator*/, const StateInfo& /*state*/) {}
};

}  // namespace engine
