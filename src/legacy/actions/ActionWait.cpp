/*
 * Both waits go on while their clock has not passed the deadline, so reaching it exactly still
 * waits.
 */
#include "legacy/actions/ActionWait.h"

#include "engine/runtime/Time.h"

void ActionWait::StartAction()
{
    m_StartTime = engine::Time::Fixed();
}

bool ActionWait::Update_LL()
{
    return engine::Time::Fixed() <= m_StartTime + m_WaitLength;
}

bool ActionWaitFor::Update_LL()
{
    return engine::Time::Now() <= m_WaitFor;
}
