/*
 * Copies the manager's current touchable each frame, and starts a clock when there is none any
 * more. The remembered one is dropped when the clock runs out, or replaced as soon as another is
 * touched.
 */
#include "legacy/touch/TouchableRetention.h"

#include "engine/reflection/TypeBuilder.h"
#include "engine/runtime/Time.h"
#include "legacy/touch/MultiTouchMgr.h"
#include "legacy/touch/Touchable.h"

using namespace engine;

void TouchableRetention::Describe(TypeBuilder<TouchableRetention>& type)
{
    type.Base<Component>()
        .Inject(&TouchableRetention::m_TouchMgr)
        .Field("m_FollowTime", &TouchableRetention::m_FollowTime);
}

void TouchableRetention::OnLateUpdate()
{
    Touchable* current = m_TouchMgr->CurrentTouchable();
    if (current != nullptr && m_Touchable != current) {
        m_Touchable = current;
        m_FollowLastTch = false;
    } else if (current == nullptr && m_Touchable && !m_FollowLastTch) {
        // The flag keeps later frames without a touch from restarting the clock.
        m_FollowLastTch = true;
        m_StarTime = Time::Now();
    }
    if (m_FollowLastTch && Time::Now() - m_StarTime > m_FollowTime) {
        m_FollowLastTch = false;
        m_Touchable = nullptr;
    }
}
