#pragma once

#include <filesystem>

#include "drive/Session.h"

namespace drive {

/// Runs a file of commands, or standard input for "-". Throws `Failure` naming the line that failed.
void RunScript(Session& session, const std::filesystem::path& file);

}  // namespace drive
