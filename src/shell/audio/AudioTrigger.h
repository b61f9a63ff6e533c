#pragma once

#include <string>

#include "shell/audio/AudioEvent.h"

namespace engine {
class AudioSource;
}

namespace VEXO::Audio {
class AudioContext;
class AudioSystem;
}  // namespace VEXO::Audio

namespace VEXO::Castellune {

enum class PositionMode { AtCamera, AtPoint };
constexpr std::string_view EnumNames(PositionMode)
{
    return "AtCamera AtPoint";
}

/// Plays a sound when code, a button or an animation tells it to. Content binds "Trigger", "TriggerEvent" (with an
/// event's path) and "TriggerName" (with a name in the bank).
class AudioTrigger : public Component {
public:
    static void Describe(TypeBuilder<AudioTrigger>& type);

    /// Its own event, or without one its own name in the bank.
    void Trigger();
    /// A null event plays nothing.
    void Trigger(const Audio::AudioEvent* event);
    /// Throws `InvalidOperationError` without a bank; a name that the bank lacks is logged.
    void Trigger(const std::string& eventName);

    const Asset<Audio::AudioEvent>& GetAudioEvent() const { return audioEvent; }

    /// How many of the coming triggers stay silent.
    int ignoreTriggerCount = 0;

private:
    void OnStart() override;
    /// Counts one ignored trigger, if any are left.
    bool Ignores();

    Handle<Audio::AudioSystem> audioSystem;
    Handle<Audio::AudioContext> audioContext;
    /// When set, every sound plays on this rather than through the audio system.
    Handle<AudioSource> audioSource;
    std::string audioEventName;
    Asset<Audio::AudioEvent> audioEvent;
    /// For named sounds.
    float volume = 1.0F;
    PositionMode positionMode = PositionMode::AtCamera;
};

}  // namespace VEXO::Castellune
