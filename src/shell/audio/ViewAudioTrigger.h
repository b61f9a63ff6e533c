#pragma once

#include "shell/audio/AudioEvent.h"

namespace VEXO {
class View;
}

namespace VEXO::Castellune {

class AudioTrigger;

/// Plays one sound when a view animates in, and another when it animates out.
class ViewAudioTrigger final : public Component {
public:
    static void Describe(TypeBuilder<ViewAudioTrigger>& type);

private:
    void OnCreated() override;
    void OnStart() override;
    void Play(const Audio::AudioEvent* event);

    Handle<View> view;
    Handle<AudioTrigger> audioTrigger;
    Asset<Audio::AudioEvent> onVisible;
    Asset<Audio::AudioEvent> onInvisible;
    /// Skips the first change of either kind: for a trigger that starts before its view, that is the view's own start.
    bool ignoreFirst = true;
    bool isFirst = true;
};

}  // namespace VEXO::Castellune
