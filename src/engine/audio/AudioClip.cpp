/*
 * Registers the clip type and builds clips from sound files; `Load` opens the file just for the
 * length that `Audio` times voices by.
 */
#include "engine/audio/AudioClip.h"

#include "engine/audio/SoundFile.h"
#include "engine/reflection/TypeBuilder.h"

namespace engine {

void AudioClip::Describe(TypeBuilder<AudioClip>& type)
{
    type.Base<DataAsset>().Property("length", &AudioClip::Length);
}

std::unique_ptr<DataAsset> AudioClip::Load(const std::filesystem::path& file)
{
    auto clip = std::make_unique<AudioClip>();
    clip->file = file;
    clip->length = SoundFile::Open(file)->seconds;
    return clip;
}

}  // namespace engine
