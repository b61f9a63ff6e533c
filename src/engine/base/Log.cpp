/*
 * Sends every entry through Write, which prints it to standard error if its level is high enough
 * and then raises the Written event.
 */
#include "engine/base/Log.h"

#include <fmt/format.h>

#include <array>

namespace engine::Log {
namespace {

std::optional<LogLevel> printedLevel = LogLevel::Warning;

void Write(LogLevel level, std::string message)
{
    if (printedLevel && level >= *printedLevel) {
        // Indexed by level, so the labels must keep the order of LogLevel.
        constexpr std::array Labels{"info", "warning", "error", "exception"};
        // Not fmt::print, which throws when the stream is closed or the disk is full.
        std::fputs(fmt::format("[{}] {}\n", Labels[static_cast<std::size_t>(level)], message).c_str(), stderr);
    }
    // Listeners also get the entries that are not printed. The message is moved only here, after
    // the printing has used it.
    Written().Raise({level, std::move(message)});
}

}  // namespace

void Info(std::string message)
{
    Write(LogLevel::Information, std::move(message));
}

void Warning(std::string message)
{
    Write(LogLevel::Warning, std::move(message));
}

void Error(std::string message)
{
    Write(LogLevel::Error, std::move(message));
}

void Exception(const std::exception& error)
{
    Write(LogLevel::Exception, error.what());
}

Event<const LogEntry&>& Written()
{
    // Made on the first call, so even code that runs before main can subscribe or log.
    static Event<const LogEntry&> written;
    return written;
}

void PrintFrom(std::optional<LogLevel> level)
{
    printedLevel = level;
}

}  // namespace engine::Log
