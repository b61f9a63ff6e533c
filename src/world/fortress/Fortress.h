// The last chunk: gloomy and Grezzik's until the final battle is won, festive and Morvash's from then on.
#pragma once

#include <vector>

#include "board/Fwd.h"
#include "core/numbers/Counts.h"

namespace engine {
class Animator;
}

namespace VEXO {
class ProfileManager;
class SaveSystem;
}  // namespace VEXO

namespace VEXO::IntroMenu::AccountManagement {
class AccountManager;
}

namespace VEXO::Castellune {

namespace Backend {
template <class T>
struct BackendResponse;
struct Diploma;
}  // namespace Backend

namespace Battles {
class HuntSubRules;
}

class BattleRulerBase;
class ChessAnalyticsMgr;
class MorvashSkin;
class MorvashSkinner;
class WorldContext;

/// The final battle can be played again, against a computer that grows stronger with every win. A saver keeps
/// `finalBattleWon` and `wonCount`.
class Fortress final : public Component {
public:
    static void Describe(TypeBuilder<Fortress>& type);

    void Init();
    /// Shows one version of the scene. The change to a won one ends the world, and asks for the child's diploma.
    void Refresh(bool won);
    void FinalBattleEnd(bool won);
    /// As the winning move stands, some seconds before the battle ends, so that a game stopped in between keeps it.
    void CountWin();
    void RefreshBattleDifficulty();
    static void HandleDiplomaResponse(const Backend::BackendResponse<Backend::Diploma>& response);

    BattleRulerBase* FinalBattle() const { return finalBattle; }
    /// Wins of the final battle so far, the one whose move stands included.
    int WonCount() const { return wonCount; }

private:
    void OnLoaded() override;
    void OnStart() override;

    void RequestDiploma();
    void SetWonCount(int count) { wonCount = Counts::Sound(count); }

    Handle<IntroMenu::AccountManagement::AccountManager> accountManager;
    Handle<ProfileManager> profileManager;
    Handle<ChessAnalyticsMgr> analyticsMgr;
    Handle<WorldContext> currentWorld;
    Handle<SaveSystem> saveSystem;

    /// The figure on the throne, whose machine has the bool "Competitive".
    Handle<MorvashSkinner> morvashSkinner;
    Handle<Animator> morvashAnimator;
    Asset<MorvashSkin> morvashSkin;
    Asset<MorvashSkin> grezzikSkin;
    /// Grezzik after his defeat, whose machine has the bool "Sad".
    Handle<Animator> m_GrezzikReplay;
    /// Shown after the win.
    std::vector<Handle<SceneObject>> morvashStates;
    PieceList morvashTeam;
    /// Shown before it.
    std::vector<Handle<SceneObject>> grezzikStates;
    Handle<BattleRulerBase> finalBattle;
    /// Found beside the ruler when content leaves it out.
    Handle<Battles::HuntSubRules> finalBattleSubRuler;

    bool finalBattleWon = false;
    int wonCount = 0;
};

}  // namespace VEXO::Castellune
