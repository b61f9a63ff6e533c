// Small measuring tools of the report.
#pragma once

#include <algorithm>
#include <chrono>
#include <vector>

namespace bench {

/// Frames over which a median and a worst case are taken.
inline constexpr int MeasuredFrames = 300;

using Durations = std::vector<double>;

class Stopwatch {
public:
    double Milliseconds() const
    {
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }

private:
    std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
};

inline double Median(Durations durations)
{
    if (durations.empty()) {
        return 0.0;
    }
    const auto middle = durations.begin() + std::ssize(durations) / 2;
    std::ranges::nth_element(durations, middle);
    return *middle;
}

inline double Worst(const Durations& durations)
{
    return durations.empty() ? 0.0 : std::ranges::max(durations);
}

/// What the process holds in memory now, from the kernel's own count.
long ResidentKibibytes();

}  // namespace bench
