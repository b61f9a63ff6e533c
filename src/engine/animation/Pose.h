// Carries the curves of one animator's current states over to the objects that they move.
#pragma once

#include <vector>

#include "engine/animation/AnimationMachine.h"

namespace engine {

class SceneObject;

/// A frame is `Mix` for each layer, then `Show`. Only what changes is written.
class Pose {
public:
    /// Finds the machine's members below `root`, logging those that are missing.
    Pose(const AnimationMachine& machine, SceneObject& root);

    /// Lets what the state animates blend from where it is now.
    void Fade(const AnimationState& state, float seconds);
    void Mix(const AnimationState& state, float clipSeconds);
    /// Members that nothing was mixed into go back to rest. Tells whether a fade is still going on.
    bool Show(float seconds);
    /// Puts everything back to rest at once.
    void Release();

private:
    enum class Kind { Missing, Position, Scale, Angle, Float, Vector2, Vector3, Colour, Stepped };

    struct Slot {
        bool Bind(const AnimatedMember& target, SceneObject& root);
        bool BindTo(Object& candidate, const std::string& memberName);
        unsigned AllAxes() const;
        glm::vec4 Read() const;
        void Write(glm::vec4 value) const;
        void MixNumbers(const Track& track, float clipSeconds);
        void MixStep(const Track& track, float clipSeconds);
        bool ShowNumbers(float seconds);
        void ShowStep();

        Kind kind = Kind::Missing;
        Handle<Object> owner;
        Instance instance;
        const Member* member = nullptr;

        /// The axes taken over from the code, and those of them that a curve set in this frame.
        unsigned heldAxes = 0;
        unsigned mixedAxes = 0;
        glm::vec4 rest;
        glm::vec4 mixed;
        glm::vec4 shown;
        glm::vec4 fadeFrom;
        float fadeSeconds = 0.0F;
        float fadeLeft = 0.0F;

        Value restStep;
        const Value* mixedStep = nullptr;
        const Value* shownStep = nullptr;
    };

    std::vector<Slot> slots;
};

}  // namespace engine
