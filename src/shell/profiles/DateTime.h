#pragma once

#include <cstdint>
#include <string>

namespace VEXO {

/// A local date and time, in the form in which profiles store it.
struct DateTime {
    static DateTime Now();

    /// "2024-01-31 17:05:09"
    std::string ToString() const;

    /// Steps of 100 nanoseconds since midnight of 1 January of year 1.
    std::int64_t ticks = 0;
};

}  // namespace VEXO
