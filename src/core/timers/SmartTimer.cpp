#include "core/timers/SmartTimer.h"

#include "engine/runtime/Time.h"

namespace VEXO {

SmartTimer::SmartTimer(std::string id, float elapsedTime) : timerID(std::move(id)), elapsedTime(elapsedTime) {}

void SmartTimer::Start()
{
    startTime = Time::Now();
    isStarted = true;
    isPaused = false;
}

void SmartTimer::Pause(bool value)
{
    if (!isStarted || isPaused == value) {
        return;
    }
    elapsedTime = GetElapsedTime();
    startTime = Time::Now();
    isPaused = value;
}

void SmartTimer::Stop()
{
    isStarted = false;
    isPaused = false;
}

float SmartTimer::GetElapsedTime() const
{
    if (!isStarted) {
        return 0.0F;
    }
    return isPaused ? elapsedTime : elapsedTime + (Time::Now() - startTime);
}

}  // namespace VEXO
