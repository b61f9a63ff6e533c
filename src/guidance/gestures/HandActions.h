// The single motions of the older framework's hand, to be chained in a series.
#pragma once

#include <optional>

#include "guidance/gestures/AnimatedHand.h"
#include "legacy/actions/ActionInterpolate.h"

/// Makes the hand appear or disappear, without waiting for that.
class ActionTutoAD final : public ActionTutobase {
public:
    ActionTutoAD(engine::SceneObject& hand, bool appear);
};

/// One quick tap.
class ActionTutoClic final : public ActionTutobase {
public:
    explicit ActionTutoClic(engine::SceneObject& hand) : ActionTutobase(hand) {}

    void StartAction() override;
    bool Update_LL() override;

private:
    bool m_HasStartClic = false;
};

/// Presses or lifts the finger, and lasts until it is there.
class ActionTutoClicDownUp final : public ActionTutobase {
public:
    ActionTutoClicDownUp(engine::SceneObject& hand, bool down);
};

/// Carries the finger tip to a point in a straight line, at ten units a second times the speed factor.
class ActionTutoMove final : public ActionTutobase {
public:
    /// From wherever the hand is at each start.
    ActionTutoMove(engine::SceneObject& hand, engine::Vec3 endPos, float speedFactor);
    /// From the same point at every start, which the first step already leaves.
    ActionTutoMove(engine::SceneObject& hand, engine::Vec3 startPos, engine::Vec3 endPos, float speedFactor);

private:
    engine::Vec3 HandPositionFor(engine::Vec3 fingerPosition) const;
    void BeginAt(engine::Vec3 handPosition);

    /// Of the hand, not of its finger. Without a start, the move begins where the hand is.
    std::optional<engine::Vec3> m_StartPos;
    engine::Vec3 m_EndPos;
    float m_SpeedFactor;
    std::shared_ptr<ActionInterpolateVec3> m_ActIntV;
};
