/*
 * Switches the last scene between its two versions and sets how hard the final battle is. The
 * battle raises two events: the win is counted on the first, and on the second the scene changes
 * and the game is saved. Init brings the stored flag and count into line with the battle before
 * anything is shown. Refresh compares the old flag with the new one, so that the analytics and the
 * diploma request go out on the step from not won to won, and not when a won scene is shown again.
 */
#include "world/fortress/Fortress.h"

#include <algorithm>

#include "board/pieces/BoardPiece.h"
#include "engine/animation/Animator.h"
#include "engine/reflection/TypeBuilder.h"
#include "presentation/animators/BoardPieceAnimator.h"
#include "presentation/skins/CharacterSkinners.h"
#include "rules/battle/BattleRulerBase.h"
#include "rules/opponent/HuntSubRules.h"
#include "services/account/AccountActions.h"
#include "services/account/AccountManager.h"
#include "services/analytics/ChessAnalyticsMgr.h"
#include "services/backend/BackendResponse.h"
#include "shell/profiles/ProfileManager.h"
#include "shell/saves/SaveSystem.h"
#include "world/pickups/BoardPieceItem.h"
#include "world/worlds/WorldContext.h"

namespace VEXO::Castellune {

void Fortress::Describe(TypeBuilder<Fortress>& type)
{
    type.Base<Component>()
        .Inject(&Fortress::accountManager)
        .Inject(&Fortress::profileManager)
        .Inject(&Fortress::analyticsMgr)
        .Inject(&Fortress::currentWorld)
        .Inject(&Fortress::saveSystem)
        .Field("finalBattleWon", &Fortress::finalBattleWon)
        .Field("morvashSkinner", &Fortress::morvashSkinner)
        .Field("morvashAnimator", &Fortress::morvashAnimator)
        .Field("morvashSkin", &Fortress::morvashSkin)
        .Field("grezzikSkin", &Fortress::grezzikSkin)
        .Field("morvashStates", &Fortress::morvashStates)
        .Field("morvashTeam", &Fortress::morvashTeam)
        .Field("grezzikStates", &Fortress::grezzikStates)
        .Field("finalBattle", &Fortress::finalBattle)
        .Field("m_GrezzikReplay", &Fortress::m_GrezzikReplay)
        .Field("finalBattleSubRuler", &Fortress::finalBattleSubRuler)
        .Field("wonCount", &Fortress::WonCount, &Fortress::SetWonCount)
        .Method("FinalBattleEnd", &Fortress::FinalBattleEnd);
}

void Fortress::OnLoaded()
{
    // The battle may be unset at this point, but from Init on it is used without a check.
    if (finalBattle) {
        FillFromChildren(finalBattleSubRuler, *finalBattle);
    }
}

void Fortress::OnStart()
{
    Init();
    // Comes after Init, which can raise wonCount, so that the difficulty rests on the corrected
    // count.
    RefreshBattleDifficulty();
}

void Fortress::Init()
{
    finalBattle->onBattleEnd.AddOnce(this, &Fortress::FinalBattleEnd);
    finalBattle->onBattleWon.AddOnce(this, &Fortress::CountWin);
    // A battle that is won has been won once at least, even by a save made before wins were counted as they were made.
    if (finalBattle->IsWon()) {
        // A count of 0 becomes 1, while a count of 3 stays 3.
        wonCount = std::max(wonCount, 1);
    }
    // The battle saves its win and its count as the winning move stands, and the court hears of it only once the
    // battle has ended. A game stopped in between has saved the one without the other.
    if (finalBattle->IsWon() && !finalBattleWon) {
        FinalBattleEnd(true);
    } else {
        // Passing the stored flag back means no change is found, so a fortress won earlier is
        // shown festive without a second report or request.
        Refresh(finalBattleWon);
    }
}

void Fortress::CountWin()
{
    wonCount = Counts::OneMore(wonCount);
    RefreshBattleDifficulty();
}

void Fortress::FinalBattleEnd(bool won)
{
    RefreshBattleDifficulty();
    // Once the fortress is won, a lost replay arrives here with won false, and this check keeps
    // the scene from turning gloomy again.
    if (!finalBattleWon) {
        Refresh(won);
    }
    // The final battle leaves no item, so nothing else would save the win before the hero walks on.
    if (won) {
        saveSystem->Save();
    }
}

void Fortress::RefreshBattleDifficulty()
{
    constexpr int BagSize = 5;
    constexpr int RandomMovesAtFirst = 4;
    const bool learning = wonCount < RandomMovesAtFirst;
    // The second number falls by one with each win: 4 of a bag of 5 at no wins, 1 at three wins,
    // and 0 from four wins on.
    finalBattleSubRuler->SetRandomMoveProportion(BagSize, learning ? RandomMovesAtFirst - wonCount : 0);
}

void Fortress::Refresh(bool won)
{
    // The new flag is stored in the same step that reads the old one, so it is already true while
    // the two calls below run.
    if (!std::exchange(finalBattleWon, won) && won) {
        analyticsMgr->NotifyWorldEnd(*currentWorld);
        RequestDiploma();
    }
    for (const Handle<SceneObject>& gloomy : grezzikStates) {
        gloomy->SetActive(!won);
    }
    for (const Handle<SceneObject>& festive : morvashStates) {
        const auto* present = festive->GetComponent<BoardPieceItem>();
        // An object without a BoardPieceItem is shown after the win, and one with it only as long
        // as it has not been picked.
        festive->SetActive(won && (present == nullptr || !present->Picked()));
    }
    for (const Handle<BoardPiece>& piece : morvashTeam) {
        piece->object().SetActive(won);
        if (won) {
            piece->Animator()->SetHappy(true);
        }
    }
    morvashSkinner->ApplySkin(won ? morvashSkin : grezzikSkin);
    morvashAnimator->SetBool("Competitive", !won);
    if (won) {
        m_GrezzikReplay->SetBool("Sad", true);
    }
}

void Fortress::RequestDiploma()
{
    const IntroMenu::AccountManagement::DiplomaRequestAction request(accountManager->CurrentAccount().UUID(),
                                                                     Handle(profileManager->CurrentProfile())->Name());
    // The answer is only logged, so neither success nor failure alters the scene.
    accountManager->Server().ExecuteAction<Backend::Diploma>(request).Subscribe(this, HandleDiplomaResponse,
                                                                                Log::Exception);
}

void Fortress::HandleDiplomaResponse(const Backend::BackendResponse<Backend::Diploma>& response)
{
    if (response.HasError()) {
        Log::Error(response.errors.ToString());
    } else {
        // The data is read only in this branch, where the response has no error.
        Log::Info("Diploma request has id " + response.data->request_uuid);
    }
}

}  // namespace VEXO::Castellune
