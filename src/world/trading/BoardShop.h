#pragma once

#include "shell/audio/AudioSystem.h"
#include "world/trading/BoardTrader.h"

namespace engine {
class Animator;
}

namespace VEXO::Castellune {

/// A trader with its first good on display, and a seller who wakes when the hero comes near and sleeps when sold out.
/// The seller's machine has the triggers "Call", "Talk", "Awake", "Idle", "Cheer", "Happy" and "Sleep". A seller
/// without a machine only hops.
class BoardShop final : public BoardTrader {
public:
    static void Describe(TypeBuilder<BoardShop>& type);

    Routine Trade() override;
    Routine TradeFailure() override;
    Routine TradeEnterSensor() override;
    Routine TradeExitSensor() override;

private:
    void OnStart() override;

    void DisplayGoods();
    /// Ends whatever the seller was doing.
    void Act(const Routine& routine);
    void Cue(const char* trigger, const Audio::AudioEvent* sound);
    void TalkOrSleep();
    void ResetTriggers();

    Routine SellerCallIn();
    Routine SellerCallOut();
    Routine SellerTrade();
    Routine SellerFailure();
    Routine Hop();

    Handle<Audio::AudioSystem> audio;
    Handle<Container> container;
    Handle<Transform> seller;
    Handle<Animator> sellerAnimator;
    Asset<Audio::AudioEvent> awake;
    Asset<Audio::AudioEvent> call;
    Asset<Audio::AudioEvent> sleep;
    Asset<Audio::AudioEvent> happy;
    Asset<Audio::AudioEvent> sad;

    Task sellerTask;
};

}  // namespace VEXO::Castellune
