/*
 * Wraps the steps of an action with a clock check and an orderly end. The frame and fixed clocks
 * each remember their own last reading, but share one request to end.
 */
#include "legacy/actions/ActionBase.h"

#include "engine/runtime/Time.h"
#include "legacy/actions/ActionMgr.h"

bool ActionBase::Update()
{
    return GuardedStep(engine::Time::Now(), m_UpdateTime, &ActionBase::Update_LL);
}

bool ActionBase::FixedUpdate()
{
    return GuardedStep(engine::Time::Fixed(), m_FixedUpdateTime, &ActionBase::FixedUpdate_LL);
}

void ActionBase::Abort()
{
    m_Aborted = true;
    EndAction();
    if (m_Root) {
        m_Root->Remove(*this);
    }
}

void ActionBase::CollectOfType(const ActionList& actions, const std::type_info& type, ActionList& found)
{
    for (const ActionPtr& entry : actions) {
        const ActionBase& action = *entry;
        if (typeid(action) == type) {
            found.push_back(entry);
        }
        action.GetActionOfType(type, found);
    }
}

bool ActionBase::GuardedStep(float clock, float& lastStepTime, bool (ActionBase::*step)())
{
    // A second call at the same reading, say 2.0, returns true without a step. A request to end
    // skips this check, and the step as well.
    if (!m_ToTheEnd && clock == lastStepTime) {
        return true;
    }
    lastStepTime = clock;
    if (!m_ToTheEnd && (this->*step)()) {
        return true;
    }
    EndAction();
    return false;
}
