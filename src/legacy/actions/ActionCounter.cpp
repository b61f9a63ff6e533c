/*
 * Applies a counter's one change and ends in the same step, and hands out a single idle action
 * kept in a service.
 */
#include "legacy/actions/ActionCounter.h"

#include "engine/runtime/Runtime.h"

namespace {

struct SharedIdle {
    std::shared_ptr<ActionIdle> action = std::make_shared<ActionIdle>();
};

}  // namespace

bool ActionCounter::Update_LL()
{
    // From 5, a relative change gives 6 or 4.
    m_Counter->m_Value = m_DoRelative ? m_Counter->m_Value + (m_DoIncrease ? 1 : -1) : m_ValueToSet;
    return false;
}

std::shared_ptr<ActionIdle> ActionIdle::actionIdle()
{
    return engine::GetService<SharedIdle>().action;
}
