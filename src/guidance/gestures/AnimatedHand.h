// The older framework's pointing hand, and the base of the actions that work it.
#pragma once

#include <string_view>

#include "core/Engine.h"
#include "legacy/actions/ActionDelegate.h"

namespace engine {
class Animator;
}

/// The states of the hand's animation machine, and its parameters. The triggers are named like the states they start.
namespace HandAnimation {

inline constexpr const char* Invisible = "Invisible";
inline constexpr const char* Appear = "Apparition";
inline constexpr const char* Disappear = "Disparition";
inline constexpr const char* QuickTap = "ClicRapide";
inline constexpr const char* Down = "Down";
inline constexpr const char* GoingDown = "TouchDown";
inline constexpr const char* Up = "Up";
inline constexpr const char* GoingUp = "TouchUp";
/// A bool: whether the finger is pressed.
inline constexpr const char* Drag = "Drag";

}  // namespace HandAnimation

/// Its object's first child is its finger tip.
class TutoHand final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<TutoHand>& type);

    /// Does nothing to a hand that is gone or going.
    void SetInvisible();

    /// A change that has begun counts as made.
    bool IsVisible() const { return !IsIn(HandAnimation::Invisible) && !IsIn(HandAnimation::Disappear); }
    bool IsUp() const { return IsIn(HandAnimation::Up) || IsIn(HandAnimation::GoingUp); }
    bool IsDown() const { return IsIn(HandAnimation::Down) || IsIn(HandAnimation::GoingDown); }
    bool IsIn(std::string_view state) const;

    engine::Handle<engine::Animator> m_Anim;
};

class ActionTutobase : public ActionDelegate {
public:
    /// Throws `MissingReferenceError` for an object without a `TutoHand`.
    explicit ActionTutobase(engine::SceneObject& hand);
    explicit ActionTutobase(TutoHand& hand);

protected:
    engine::Handle<engine::SceneObject> m_Hand;
    engine::Handle<engine::SceneObject> m_Finger;
    engine::Handle<engine::Animator> m_Anim;
    engine::Handle<TutoHand> m_TutoHand;
};
