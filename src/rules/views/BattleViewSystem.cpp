/*
 * Times the views that announce a battle and chooses the flag's title. DisplayBattle and
 * DisplayBattleFlag are routines: they start an animation on a view and then wait for a set time,
 * without asking the view whether it is done. The mode given last is remembered, so that the title
 * can be written again whenever the texts change language.
 */
#include "rules/views/BattleViewSystem.h"

#include "engine/reflection/TypeBuilder.h"
#include "rules/views/BattleViews.h"
#include "shell/audio/AudioSystem.h"

namespace VEXO::Castellune {
namespace {

/// Before the flag comes, and for it to go.
constexpr float FlagPause = 0.5F;

}  // namespace

void BattleViewSystem::Settings::Describe(TypeBuilder<Settings>& type)
{
    type.Field("battleAnimationDuration", &Settings::battleAnimationDuration)
        .Field("battleFlagAnimationDuration", &Settings::battleFlagAnimationDuration)
        .Field("audioBattleIntro", &Settings::audioBattleIntro);
}

void BattleViewSystem::Describe(TypeBuilder<BattleViewSystem>& type)
{
    type.Base<Component>()
        .Inject(&BattleViewSystem::audio)
        .Field("settings", &BattleViewSystem::settings)
        .Field("battleView", &BattleViewSystem::battleView)
        .Field("battleFlagView", &BattleViewSystem::battleFlagView)
        .Field("battleText", &BattleViewSystem::battleText)
        .Field("huntText", &BattleViewSystem::huntText)
        .Field("matchText", &BattleViewSystem::matchText);
}

Routine BattleViewSystem::DisplayBattle(bool visible)
{
    battleView->AnimateVisible(visible);
    co_await Seconds(settings.battleAnimationDuration);
}

// With the default settings it lasts 0.5 + 3 + 0.5 = 4 seconds. The flag's stay is counted from
// the start of its showing, so battleFlagAnimationDuration includes the time it takes to appear.
Routine BattleViewSystem::DisplayBattleFlag(BattleMode battleMode)
{
    // Stored before the title is updated, because UpdateBattleFlagTitleText reads the mode from
    // here.
    currentBattleMode = battleMode;
    UpdateBattleFlagTitleText();
    audio->PlayEventAtCamera(settings.audioBattleIntro);
    co_await Seconds(FlagPause);
    battleFlagView->AnimateVisible(true);
    co_await Seconds(settings.battleFlagAnimationDuration);
    battleFlagView->AnimateVisible(false);
    co_await Seconds(FlagPause);
}

std::string BattleViewSystem::GetFlagTitle(BattleMode battleMode) const
{
    switch (battleMode) {
        case BattleMode::Battle:
            return battleText;
        case BattleMode::Hunt:
            return huntText;
        case BattleMode::Match:
            return matchText;
    }
    // Reached only by a value outside the three modes, which gets an empty title.
    return {};
}

void BattleViewSystem::UpdateBattleFlagTitleText()
{
    battleFlagView->SetTitle(GetFlagTitle(currentBattleMode));
}

void BattleViewSystem::OnAfterLocalize(const Dorivaridazur::ILocale&, Dorivaridazur::Localizer&,
                                       Dorivaridazur::LocalizationManager&)
{
    // The flag holds a copy of the text, so it must be set again, even in the middle of a battle.
    UpdateBattleFlagTitleText();
}

void BattleViewSystemInstaller::Describe(TypeBuilder<BattleViewSystemInstaller>& type)
{
    type.Base<Installer>().Field("battleViewSystem", &BattleViewSystemInstaller::service);
}

}  // namespace VEXO::Castellune
