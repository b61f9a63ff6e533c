#pragma once

#include "localization/localizers/Localizer.h"

namespace engine {
class AudioSource;
}

namespace VEXO::Dorivaridazur {

/// Plays a voice again after the localizer beside it has replaced the clip, which stops it.
class AudioSourceClipLocalizer final : public Component, public ILocalizerCallbackReceiver {
public:
    static void Describe(TypeBuilder<AudioSourceClipLocalizer>& type);

    void OnBeforeLocalize(const ILocale&, Localizer& localizer, LocalizationManager&) override;
    void OnAfterLocalize(const ILocale&, Localizer&, LocalizationManager&) override;

private:
    bool initialized = false;
    Handle<AudioSource> audioSource;
    bool wasPlaying = false;
};

}  // namespace VEXO::Dorivaridazur
