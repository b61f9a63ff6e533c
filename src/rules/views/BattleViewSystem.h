// The service that announces battles: a border around the screen for as long as one lasts, and a flag at its start.
#pragma once

#include <string>

#include "core/injection/ServiceInstaller.h"
#include "localization/localizers/Localizer.h"
#include "rules/battle/BattleMode.h"

namespace VEXO::Audio {
class AudioEvent;
class AudioSystem;
}  // namespace VEXO::Audio

namespace VEXO::Castellune {

class BattleFlagView;
class BattleView;

class BattleViewSystem final : public Component, public Dorivaridazur::ILocalizerCallbackReceiver {
public:
    struct Settings {
        static void Describe(TypeBuilder<Settings>& type);

        float battleAnimationDuration = 0.5F;
        float battleFlagAnimationDuration = 3.0F;
        Asset<Audio::AudioEvent> audioBattleIntro;
    };

    static void Describe(TypeBuilder<BattleViewSystem>& type);

    Routine DisplayBattle(bool visible);
    /// Lasts until the flag has gone again.
    Routine DisplayBattleFlag(BattleMode battleMode);
    std::string GetFlagTitle(BattleMode battleMode) const;
    void UpdateBattleFlagTitleText();

    void OnAfterLocalize(const Dorivaridazur::ILocale&, Dorivaridazur::Localizer&,
                         Dorivaridazur::LocalizationManager&) override;

private:
    void OnStart() override { UpdateBattleFlagTitleText(); }

    Settings settings;
    Handle<Audio::AudioSystem> audio;
    Handle<BattleView> battleView;
    Handle<BattleFlagView> battleFlagView;
    std::string battleText, huntText, matchText;
    BattleMode currentBattleMode = BattleMode::Battle;
};

class BattleViewSystemInstaller final : public ServiceInstaller<BattleViewSystem> {
public:
    static void Describe(TypeBuilder<BattleViewSystemInstaller>& type);
};

}  // namespace VEXO::Castellune
