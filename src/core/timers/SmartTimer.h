// A named stopwatch on the game clock.
#pragma once

#include <string>

#include "core/Engine.h"

namespace VEXO {

class SmartTimer : public Object {
public:
    /// A stopped timer, which will count on from `elapsedTime`.
    explicit SmartTimer(std::string id, float elapsedTime = 0.0F);

    const std::string& TimerID() const { return timerID; }
    bool IsStarted() const { return isStarted; }
    bool IsPaused() const { return isPaused; }

    /// Only pausing banks time: starting again or stopping drops the running stretch.
    void Start();
    void Pause(bool value);
    void Stop();
    void Reset() { Stop(); }

    /// In seconds; 0 while stopped, so an owner that needs the total reads it before stopping.
    float GetElapsedTime() const;

private:
    std::string timerID;
    float startTime = 0.0F;
    bool isStarted = false;
    bool isPaused = false;
    float elapsedTime;
};

}  // namespace VEXO
