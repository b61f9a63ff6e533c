/*
 * Converts between the clock's time since 1970 and local ticks counted from year 1.
 */
#include "shell/profiles/DateTime.h"

#include <fmt/chrono.h>

#include <chrono>
#include <ctime>

#include "engine/runtime/Time.h"

namespace VEXO {
namespace {

using namespace std::chrono;

using Ticks = duration<std::int64_t, std::ratio<1, 10'000'000>>;
constexpr seconds YearOneToEpoch = sys_days() - sys_days(1y / January / 1);

}  // namespace

DateTime DateTime::Now()
{
    const auto now = engine::Time::Calendar();
    // The offset in force at this moment, in seconds east of UTC: 7200 turns 12:00 UTC into 14:00.
    const seconds zoneOffset(fmt::localtime(system_clock::to_time_t(now)).tm_gmtoff);
    return {(duration_cast<Ticks>(now.time_since_epoch()) + zoneOffset + YearOneToEpoch).count()};
}

std::string DateTime::ToString() const
{
    // The ticks are already local, so gmtime prints them without shifting the zone again.
    const seconds sinceEpoch = floor<seconds>(Ticks(ticks)) - YearOneToEpoch;
    return fmt::format("{:%F %T}", fmt::gmtime(static_cast<std::time_t>(sinceEpoch.count())));
}

}  // namespace VEXO
