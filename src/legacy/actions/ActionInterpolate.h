// Actions that ease a value over a time, and tell their handlers of each new one.
//
//     auto slide = std::make_shared<ActionInterpolateVec3>(InterpolateFct::Equations::QuadEaseOut, from, to, 0.3F);
//     slide->m_UpdateValue.Add(this, [this, slide = slide.get()] { transform().SetPosition(slide->GetValue()); });
//     actions.Add(slide);
//
// Values overshoot with their equation. Ending or aborting one of these actions leaves it on its end value.
#pragma once

#include <functional>

#include "engine/events/Event.h"
#include "engine/math/Color.h"
#include "legacy/actions/ActionBase.h"
#include "legacy/tweens/InterpolateFct.h"

/// What the interpolations of all value types share.
template <class T>
class ActionInterpolateBase : public ActionBase {
public:
    using Fct = std::function<void()>;

    ActionInterpolateBase(InterpolateFct::Equations equation, T start, T end, float duration, Fct handler = {});

    /// `T`'s default before the first step.
    T GetValue() const { return m_Result; }
    /// In [0, 1]; 1 without a positive duration.
    float GetProgression() const;

    void StartAction() override;
    void EndAction() override;
    void Abort() override;

    engine::Event<> m_UpdateValue;

protected:
    /// Computes this frame's value. False once that is the end value.
    bool Advance();

    float m_Duration;
    float m_StartTime = 0.0F;

private:
    T m_Result{};
    T m_StartValue;
    T m_EndValue;
    InterpolateFct::Equations m_InterpolType;
    bool m_CutShort = false;
};

/// Ends in the step that reaches the end value.
class ActionInterpolate : public ActionInterpolateBase<float> {
public:
    using ActionInterpolateBase::ActionInterpolateBase;

    bool Update_LL() override;

    void SetProgression(float progression);
    /// Remembers the progression, and later goes on from it. In between, the owner must not step the action.
    void Pause(bool paused);

private:
    float m_Progression = 0.0F;
};

/// Ends one step after the one that reaches the end value.
template <class T>
class ActionInterpolateComponents : public ActionInterpolateBase<T> {
public:
    using ActionInterpolateBase<T>::ActionInterpolateBase;

    void StartAction() override;
    bool Update_LL() override;

private:
    bool m_DoAction = false;
};

using ActionInterpolateVec = ActionInterpolateComponents<engine::Vec2>;
using ActionInterpolateVec3 = ActionInterpolateComponents<engine::Vec3>;
using ActionInterpolateColor = ActionInterpolateComponents<engine::Color>;
