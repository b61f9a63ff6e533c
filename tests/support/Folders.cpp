/*
 * Locates the source tree through a path set at build time, and manages temporary folders.
 */
#include "support/Folders.h"

#include <cstdlib>
#include <stdexcept>

std::filesystem::path SourceFolder()
{
    return SOURCE_FOLDER;
}

TemporaryFolder::TemporaryFolder()
{
    std::string pattern = std::filesystem::temp_directory_path() / "castellune-XXXXXX";
    if (mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("Cannot make " + pattern);
    }
    path = pattern;
}

TemporaryFolder::~TemporaryFolder()
{
    // Passing an error code keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}
