// The program's log. Main thread only.
#pragma once

#include <exception>
#include <string>

#include "engine/events/Event.h"

namespace engine {

enum class LogLevel { Information, Warning, Error, Exception };

struct LogEntry {
    LogLevel level;
    std::string message;
};

namespace Log {

void Info(std::string message);
void Warning(std::string message);
void Error(std::string message);
void Exception(const std::exception& error);

/// Raised for every entry.
Event<const LogEntry&>& Written();

/// Entries of this level and above are also printed to standard error; nothing is printed without a level.
void PrintFrom(std::optional<LogLevel> level);

/// Runs `work`, logging instead of passing on what it throws. Tells whether it ran to its end.
template <class Work>
bool Guard(Work&& work)
{
    try {
        work();
        return true;
    } catch (const std::exception& error) {
        Exception(error);
        return false;
    }
}

}  // namespace Log
}  // namespace engine
