#include "core/timers/TimeService.h"

#include <chrono>
#include <ctime>

#include "engine/runtime/Time.h"

namespace VEXO {

std::int64_t DefaultTimeService::NowInSeconds() const
{
    const std::time_t now = std::chrono::system_clock::to_time_t(engine::Time::Calendar());
    std::tm local{};
    localtime_r(&now, &local);
    return now + local.tm_gmtoff;
}

}  // namespace VEXO
