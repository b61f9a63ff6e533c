// The device's calendar clock.
#pragma once

#include <cstdint>

namespace VEXO {

class ITimeService {
public:
    virtual ~ITimeService() = default;

    virtual std::int64_t NowInSeconds() const = 0;
};

/// Counts seconds of local time since the start of 1970.
class DefaultTimeService : public ITimeService {
public:
    std::int64_t NowInSeconds() const override;
};

}  // namespace VEXO
