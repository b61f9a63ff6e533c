#pragma once

#include <string>
#include <vector>

#include "core/Engine.h"
#include "engine/input/PointerEvents.h"

namespace engine {
class Animator;
}

namespace VEXO::Audio {
class AudioEvent;
class AudioSystem;
}  // namespace VEXO::Audio

namespace VEXO::Castellune {

/// A figure on a screen that takes another mood whenever it is tapped.
class MenuChessPieceView final : public Component, public IPointerClickHandler {
public:
    static void Describe(TypeBuilder<MenuChessPieceView>& type);

    const Asset<VEXO::Audio::AudioEvent>& TriggerAudio() const { return triggerAudio; }

    void OnPointerClick(const PointerEvent& event) override;

private:
    void OnUpdate() override;

    Handle<VEXO::Audio::AudioSystem> audio;
    /// Bools of the animator. The empty name stands for no mood.
    std::vector<std::string> availableTrriggers{"", "Happy", "Sad", "Threatening", "Afraid"};
    Handle<Animator> animator;
    Asset<VEXO::Audio::AudioEvent> triggerAudio;
    bool animatorEnabled = true;

    std::string trigger;
    /// False until the first tap, which may pick any mood.
    bool triggerOn = false;
};

}  // namespace VEXO::Castellune
