/*
 * Notes before a localization pass whether the audio source is playing, and starts it again
 * afterwards if it has stopped. The two callbacks share the source and the flag, so the second
 * relies on the first having run.
 */
#include "localization/localizers/AudioSourceClipLocalizer.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/reflection/TypeBuilder.h"

namespace VEXO::Dorivaridazur {

void AudioSourceClipLocalizer::Describe(TypeBuilder<AudioSourceClipLocalizer>& type)
{
    type.Base<Component>();
}

void AudioSourceClipLocalizer::OnBeforeLocalize(const ILocale&, Localizer& localizer, LocalizationManager&)
{
    // The search runs only on the first pass; fields added to the localizer later are not
    // considered.
    if (!std::exchange(initialized, true)) {
        const auto& fields = localizer.LocalizedFields();
        const auto clipField = std::ranges::find_if(fields, [](const auto& field) {
            return field.IsInitialized() && *field.FieldType() == typeid(Asset<AudioClip>);
        });
        audioSource = clipField != fields.end() ? clipField->GetContainer().As<AudioSource>() : nullptr;
    }
    // A source set to play on awake counts as playing even if it has not started yet.
    wasPlaying = audioSource && (audioSource->IsPlaying() || audioSource->playOnAwake);
}

void AudioSourceClipLocalizer::OnAfterLocalize(const ILocale&, Localizer&, LocalizationManager&)
{
    if (wasPlaying && audioSource && !audioSource->IsPlaying()) {
        audioSource->Play();
    }
}

}  // namespace VEXO::Dorivaridazur
