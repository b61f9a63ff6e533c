#pragma once

#include "core/Engine.h"

namespace engine {
class AudioClip;
}

namespace VEXO::Audio {

/// A sound, and how it is played. The game's are in the bundles under "sounds/".
class AudioEvent final : public DataAsset {
public:
    static void Describe(TypeBuilder<AudioEvent>& type);

    bool Enabled() const { return enabled; }
    const Asset<AudioClip>& Clip() const { return clip; }
    float Volume() const { return volume; }
    /// Whether playing it fades the music and ambience, which then stay where the fade leaves them.
    bool AttenuateContext() const { return attenuateContext; }
    float AttenuateContextFactor() const { return attenuateContextFactor; }
    float AttenuateContextDuration() const { return attenuateContextDuration; }

private:
    bool enabled = true;
    Asset<AudioClip> clip;
    float volume = 1.0F;
    bool attenuateContext = false;
    float attenuateContextFactor = 1.0F;
    float attenuateContextDuration = 1.0F;
};

}  // namespace VEXO::Audio
