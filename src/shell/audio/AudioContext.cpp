#include "shell/audio/AudioContext.h"

#include "engine/audio/AudioClip.h"
#include "engine/reflection/TypeBuilder.h"

namespace VEXO::Audio {

void AudioClipEntry::Describe(TypeBuilder<AudioClipEntry>& type)
{
    type.Field("name", &AudioClipEntry::name).Field("clip", &AudioClipEntry::clip);
}

void AudioContextSettings::Describe(TypeBuilder<AudioContextSettings>& type)
{
    type.Base<DataAsset>().Field("audioClips", &AudioContextSettings::audioClips);
}

void AudioContextSettings::OnLoaded()
{
    for (const AudioClipEntry& entry : audioClips) {
        audioMap[entry.name] = entry.clip;
    }
}

Asset<AudioClip> AudioContextSettings::GetAudioClip(const std::string& clipName) const
{
    const auto found = audioMap.find(clipName);
    if (found == audioMap.end()) {
        throw KeyNotFoundError("The key " + clipName + " was not found in the audio context " + name);
    }
    return found->second;
}

void AudioContext::Describe(TypeBuilder<AudioContext>& type)
{
    type.Base<Component>().InjectOptional(&AudioContext::settings).Field("settings", &AudioContext::settings);
}

}  // namespace VEXO::Audio
