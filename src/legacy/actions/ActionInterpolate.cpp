/*
 * Derives a value from the time since a start stamp, so that moving the stamp moves the
 * progression. Advance computes the value and tells whether more is to come, and the two Update_LL
 * versions decide when handlers hear of it and when the action ends. StartAction has to run before
 * the first step, because it sets the stamp.
 */
#include "legacy/actions/ActionInterpolate.h"

#include "engine/runtime/Time.h"

using namespace engine;

template <class T>
ActionInterpolateBase<T>::ActionInterpolateBase(InterpolateFct::Equations equation, T start, T end, float duration,
                                                Fct handler)
    : m_Duration(duration), m_StartValue(start), m_EndValue(end), m_InterpolType(equation)
{
    // An empty function is not subscribed, since calling an empty std::function throws.
    if (handler) {
        m_UpdateValue.Add(nullptr, std::move(handler));
    }
}

template <class T>
float ActionInterpolateBase<T>::GetProgression() const
{
    return m_Duration > 0.0F ? Clamp01((Time::Now() - m_StartTime) / m_Duration) : 1.0F;
}

template <class T>
void ActionInterpolateBase<T>::StartAction()
{
    m_StartTime = Time::Now();
    m_CutShort = false;
}

template <class T>
void ActionInterpolateBase<T>::EndAction()
{
    m_Result = m_EndValue;
    m_UpdateValue.Raise();
}

template <class T>
void ActionInterpolateBase<T>::Abort()
{
    // An Advance that still follows the abort then settles on the end value instead of asking the
    // clock.
    m_CutShort = true;
    ActionBase::Abort();
}

template <class T>
bool ActionInterpolateBase<T>::Advance()
{
    // Compared as times, not as lengths, so that rounding cannot keep a progression of 1 from being the end.
    if (m_CutShort || m_StartTime <= Time::Now() - m_Duration) {
        m_Result = m_EndValue;
        return false;
    }
    const float factor = InterpolateFct::Interpol(m_InterpolType, Time::Now() - m_StartTime, 0.0F, 1.0F, m_Duration);
    // Unclamped, to let the overshoot through: from 10 to 20, a factor of 1.1 gives 21.
    m_Result = LerpUnclamped(m_StartValue, m_EndValue, factor);
    return true;
}

bool ActionInterpolate::Update_LL()
{
    if (!Advance()) {
        EndAction();
        return false;
    }
    m_UpdateValue.Raise();
    return true;
}

void ActionInterpolate::SetProgression(float progression)
{
    // At time 10 with a duration of 4, a progression of 0.25 puts the start at 9, from which
    // GetProgression gets 0.25 again.
    m_StartTime = Time::Now() - m_Duration * progression;
}

void ActionInterpolate::Pause(bool paused)
{
    if (paused) {
        m_Progression = GetProgression();
    } else {
        SetProgression(m_Progression);
    }
}

template <class T>
void ActionInterpolateComponents<T>::StartAction()
{
    ActionInterpolateBase<T>::StartAction();
    m_DoAction = true;
}

template <class T>
bool ActionInterpolateComponents<T>::Update_LL()
{
    if (!m_DoAction) {
        this->EndAction();
        return false;
    }
    // The step that reaches the end value still returns true; the next one finds the flag down and
    // raises the event once more through EndAction.
    m_DoAction = this->Advance();
    this->m_UpdateValue.Raise();
    return true;
}

// The member templates are defined in this file, so a new value type needs its instantiation here
// to link.
template class ActionInterpolateBase<float>;
template class ActionInterpolateBase<Vec2>;
template class ActionInterpolateBase<Vec3>;
template class ActionInterpolateBase<Color>;
template class ActionInterpolateComponents<Vec2>;
template class ActionInterpolateComponents<Vec3>;
template class ActionInterpolateComponents<Color>;
