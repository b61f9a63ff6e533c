// A log of named channels. Each keeps all its messages, and passes them on to the program's log while it is on.
#pragma once

#include <string>

namespace QZ::Utils::Logger {

/// The switch over all channels.
bool IsActivated();
void SetActivated(bool value);

/// An unknown channel is made, and is on.
void Log(const std::string& message, const std::string& channel);
/// Leaves an existing channel as it is.
void AddChannel(const std::string& channel, bool isActive);
void ActiveChannel(const std::string& channel, bool isActive);
/// One message a line, the oldest first.
std::string GetHistory(const std::string& channel);

}  // namespace QZ::Utils::Logger
