// Where a program's files are, whatever the working directory.
#pragma once

#include <filesystem>
#include <string_view>

namespace engine {

/// "share/PROGRAM/content" beside the folder of the executable. In a build folder that is a link to the sources.
/// Throws `Error` when it is missing.
std::filesystem::path FindContentFolder(std::string_view program);

/// "PROGRAM" in the user's XDG data folder. Throws `Error` when the user has no home.
std::filesystem::path FindDataFolder(std::string_view program);

}  // namespace engine
