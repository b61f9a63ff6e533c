#pragma once

#include <string>

/// Words the device's memory figures for the log.
class MemoryInfoSystem {
public:
    /// "MemoryInfo: " and the message, then one line for each figure.
    std::string DumpMemoryInfo(const std::string& msg) const;
};
