#pragma once

#include <filesystem>
#include <memory>

#include "engine/content/DataAsset.h"

namespace engine {

/// An ".ogg" or ".wav" file. Loading it reads only its length; the sound stays on the disk until it is played.
class AudioClip final : public DataAsset {
public:
    static void Describe(TypeBuilder<AudioClip>& type);
    /// Throws `ContentError` for a file that is no sound.
    static std::unique_ptr<DataAsset> Load(const std::filesystem::path& file);

    /// In seconds.
    float Length() const { return length; }
    const std::filesystem::path& File() const { return file; }

private:
    std::filesystem::path file;
    float length = 0.0F;
};

}  // namespace engine
