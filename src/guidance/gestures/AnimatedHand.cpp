/*
 * Reads the hand's state by name from its animator, and gives the actions their handles to the
 * hand, its finger and its animator.
 */
#include "guidance/gestures/AnimatedHand.h"

#include "engine/animation/Animator.h"
#include "engine/reflection/TypeBuilder.h"

using namespace engine;

void TutoHand::Describe(TypeBuilder<TutoHand>& type)
{
    type.Base<Component>().Field("m_Anim", &TutoHand::m_Anim);
}

void TutoHand::SetInvisible()
{
    if (IsVisible()) {
        m_Anim->SetTrigger(HandAnimation::Disappear);
    }
}

bool TutoHand::IsIn(std::string_view state) const
{
    return m_Anim->CurrentState().name == state;
}

// Dereferencing through a Handle is what makes an object without a TutoHand throw here.
ActionTutobase::ActionTutobase(SceneObject& hand) : ActionTutobase(*Handle(hand.GetComponent<TutoHand>())) {}

ActionTutobase::ActionTutobase(TutoHand& hand)
    : m_Hand(&hand.object()), m_Finger(&hand.object().Child(0)), m_Anim(hand.m_Anim), m_TutoHand(&hand)
{
}
