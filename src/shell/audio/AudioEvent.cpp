#include "shell/audio/AudioEvent.h"

#include "engine/audio/AudioClip.h"
#include "engine/reflection/TypeBuilder.h"

namespace VEXO::Audio {

void AudioEvent::Describe(TypeBuilder<AudioEvent>& type)
{
    type.Base<DataAsset>()
        .Field("enabled", &AudioEvent::enabled)
        .Field("clip", &AudioEvent::clip)
        .Field("volume", &AudioEvent::volume)
        .Field("attenuateContext", &AudioEvent::attenuateContext)
        .Field("attenuateContextFactor", &AudioEvent::attenuateContextFactor)
        .Field("attenuateContextDuration", &AudioEvent::attenuateContextDuration);
}

}  // namespace VEXO::Audio
