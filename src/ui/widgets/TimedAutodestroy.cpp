/*
 * Notes the clock at start, then destroys the object in the first update later than that by more
 * than m_Duration.
 */
#include "ui/widgets/TimedAutodestroy.h"

#include "engine/reflection/TypeBuilder.h"
#include "engine/runtime/Time.h"

using namespace engine;

void TimedAutodestroy::Describe(TypeBuilder<TimedAutodestroy>& type)
{
    type.Base<Component>().Field("m_Duration", &TimedAutodestroy::m_Duration);
}

void TimedAutodestroy::OnStart()
{
    m_StartTime = Time::Now();
}

void TimedAutodestroy::OnUpdate()
{
    if (Time::Now() > m_StartTime + m_Duration) {
        DestroyNow(&object());
    }
}
