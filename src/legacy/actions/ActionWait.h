// Actions that let time pass.
#pragma once

#include "legacy/actions/ActionBase.h"

/// Measures on the fixed-step clock, so even a wait of 0 lasts until the next fixed step.
class ActionWait : public ActionBase {
public:
    explicit ActionWait(float seconds = 0.0F) : m_WaitLength(seconds) {}

    void StartAction() override;
    bool Update_LL() override;
    void ToTheEnd() override { m_WaitLength = 0.0F; }

    float m_WaitLength;

private:
    float m_StartTime = 0.0F;
};

/// Waits until the frame clock has passed a time.
class ActionWaitFor : public ActionBase {
public:
    explicit ActionWaitFor(float time = 0.0F) : m_WaitFor(time) {}

    void StartAction() override {}
    bool Update_LL() override;
    void ToTheEnd() override { m_WaitFor = 0.0F; }

    float m_WaitFor;
};
