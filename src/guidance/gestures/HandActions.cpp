/*
 * Makes the hand's single motions out of actions whose step returns true while there is more to
 * do. Most hook into the start, do and end events, while the tap overrides the methods themselves.
 * Taps and presses watch the animator's state to know when they are over; a move runs an
 * interpolation that is built anew at each start.
 */
#include "guidance/gestures/HandActions.h"

#include "engine/animation/Animator.h"

using namespace engine;

namespace {

constexpr float UnitsPerSecond = 10.0F;

}  // namespace

ActionTutoAD::ActionTutoAD(SceneObject& hand, bool appear) : ActionTutobase(hand)
{
    StartActionEvent.Add(
        this, [this, appear] { appear ? m_Anim->SetTrigger(HandAnimation::Appear) : m_TutoHand->SetInvisible(); });
}

void ActionTutoClic::StartAction()
{
    ActionTutobase::StartAction();
    m_HasStartClic = false;
    m_Anim->SetTrigger(HandAnimation::QuickTap);
}

bool ActionTutoClic::Update_LL()
{
    // The animator may not enter the tap state at once, so the action also goes on until that
    // state has been seen. It ends on the first step after the state is left.
    const bool isTapping = m_TutoHand->IsIn(HandAnimation::QuickTap);
    m_HasStartClic = m_HasStartClic || isTapping;
    return isTapping || !m_HasStartClic;
}

ActionTutoClicDownUp::ActionTutoClicDownUp(SceneObject& hand, bool down) : ActionTutobase(hand)
{
    StartActionEvent.Add(this, [this, down] { m_Anim->SetBool(HandAnimation::Drag, down); });
    // Waits for the settled state; GoingDown or GoingUp still counts as unfinished.
    DoActionEvent.Add(this, [this, down] { return !m_TutoHand->IsIn(down ? HandAnimation::Down : HandAnimation::Up); });
}

ActionTutoMove::ActionTutoMove(SceneObject& hand, Vec3 endPos, float speedFactor)
    : ActionTutobase(hand), m_EndPos(HandPositionFor(endPos)), m_SpeedFactor(speedFactor)
{
    StartActionEvent.Add(this, [this] {
        BeginAt(m_StartPos.value_or(m_Hand->transform().Position()));
        // Takes a step within the start itself, so the hand is on its fixed path without waiting
        // for the next update.
        if (m_StartPos) {
            m_ActIntV->Update();
        }
    });
    DoActionEvent.Add(this, [this] { return m_ActIntV->Update(); });
    EndActionEvent.Add(this, [this] {
        if (m_ActIntV) {
            m_ActIntV->EndAction();
        }
    });
}

ActionTutoMove::ActionTutoMove(SceneObject& hand, Vec3 startPos, Vec3 endPos, float speedFactor)
    : ActionTutoMove(hand, endPos, speedFactor)
{
    m_StartPos = HandPositionFor(startPos);
}

Vec3 ActionTutoMove::HandPositionFor(Vec3 fingerPosition) const
{
    const Transform& finger = m_Finger->transform();
    // For an unrotated hand: with the finger at local x = 1 and a world scale of 2, a finger goal
    // of x = 5 puts the hand at x = 3.
    return fingerPosition - finger.LocalPosition() * finger.WorldScale();
}

void ActionTutoMove::BeginAt(Vec3 handPosition)
{
    // A distance of 20 at a factor of 2 takes 20 / (2 * 10) = 1 second. The factor must not be 0.
    const float duration = glm::distance(handPosition, m_EndPos) / (m_SpeedFactor * UnitsPerSecond);
    m_ActIntV =
        std::make_shared<ActionInterpolateVec3>(InterpolateFct::Equations::Linear, handPosition, m_EndPos, duration);
    m_ActIntV->m_UpdateValue.Add(this, [this] { m_Hand->transform().SetPosition(m_ActIntV->GetValue()); });
    m_ActIntV->StartAction();
}
