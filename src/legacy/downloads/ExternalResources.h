#pragma once

#include <map>
#include <string>

#include "engine/graphics/Sprite.h"

/// Reads texts and pictures from one folder within the data folder. Paths are relative to it.
class ExternalResources {
public:
    /// Makes the folder when it is missing.
    explicit ExternalResources(const std::string& folderName);

    const std::string& RootPath() const { return m_RootPath; }
    std::string ComputePath(const std::string& path) const { return m_RootPath + "/" + path; }
    bool ContainFile(const std::string& path) const;
    bool ContainDir(const std::string& path) const;

    /// For these two, what is missing is logged and reads as empty; a file that cannot be read throws.
    std::string ReadAllText(const std::string& path) const;
    /// The ".txt" files directly in a folder, by their full paths.
    std::map<std::string, std::string> ReadAllDir(const std::string& path) const;
    /// Null for a missing file. Throws `FormatError` for one that is no picture.
    engine::Asset<engine::Sprite> LoadImage(const std::string& path) const;

private:
    std::string m_RootPath;
};
