#include "core/timers/SmartTimerMgr.h"

#include <algorithm>

#include "core/utilities/ListExtension.h"
#include "engine/reflection/TypeBuilder.h"

namespace VEXO {

void SmartTimerMgr::Describe(TypeBuilder<SmartTimerMgr>& type)
{
    type.Base<Component>();
}

void SmartTimerMgr::Register(SmartTimer& timer)
{
    ListExtension::Clean(timers);
    if (std::find(timers.begin(), timers.end(), &timer) == timers.end()) {
        timers.emplace_back(&timer);
    }
}

void SmartTimerMgr::UnRegister(SmartTimer& timer)
{
    std::erase(timers, &timer);
}

void SmartTimerMgr::OnApplicationPause(bool paused)
{
    Log::Info(paused ? "SmartTimerMgr : Application Pause" : "SmartTimerMgr : Application UnPause");
    ListExtension::Clean(timers);
    for (const Handle<SmartTimer>& timer : timers) {
        timer->Pause(paused);
    }
}

void SmartTimerMgr::OnApplicationQuit()
{
    Log::Info("SmartTimerMgr : ApplicationQuit");
}

void SmartTimerInstaller::Describe(TypeBuilder<SmartTimerInstaller>& type)
{
    type.Base<Installer>().Field("smartTimerMgr", &SmartTimerInstaller::service);
}

}  // namespace VEXO
