// A bank of clips that are asked for by name.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "shell/audio/AudioEvent.h"

namespace VEXO::Audio {

struct AudioClipEntry {
    static void Describe(TypeBuilder<AudioClipEntry>& type);

    std::string name;
    Asset<AudioClip> clip;
};

class AudioContextSettings final : public DataAsset {
public:
    static void Describe(TypeBuilder<AudioContextSettings>& type);

    bool ContainsAudioClip(const std::string& clipName) const { return audioMap.contains(clipName); }
    /// Throws `KeyNotFoundError` for a name that the bank lacks.
    Asset<AudioClip> GetAudioClip(const std::string& clipName) const;

private:
    void OnLoaded() override;

    std::vector<AudioClipEntry> audioClips;
    std::map<std::string, Asset<AudioClip>> audioMap;
};

class AudioContext final : public Component {
public:
    static void Describe(TypeBuilder<AudioContext>& type);

    bool ContainsAudioClip(const std::string& name) const { return settings->ContainsAudioClip(name); }
    Asset<AudioClip> GetAudioClip(const std::string& name) const { return settings->GetAudioClip(name); }

private:
    Asset<AudioContextSettings> settings;
};

}  // namespace VEXO::Audio
