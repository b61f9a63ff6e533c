// Keeps the time that the application spends in the background out of the registered timers.
#pragma once

#include <vector>

#include "core/injection/ServiceInstaller.h"
#include "core/timers/SmartTimer.h"

namespace VEXO {

class SmartTimerMgr : public Component {
public:
    static void Describe(TypeBuilder<SmartTimerMgr>& type);

    /// The timer stays its creator's, and leaves the list by itself when it is destroyed.
    void Register(SmartTimer& timer);
    void UnRegister(SmartTimer& timer);

private:
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    std::vector<Handle<SmartTimer>> timers;
};

class SmartTimerInstaller : public ServiceInstaller<SmartTimerMgr> {
public:
    static void Describe(TypeBuilder<SmartTimerInstaller>& type);
};

}  // namespace VEXO
