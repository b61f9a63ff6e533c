// The play session of one board: it queues the child's touches and runs the rulers through set-up, play and set-down.
#pragma once

#include <deque>
#include <string_view>
#include <vector>

#include "board/session/IPlaySession.h"
#include "core/objects/IDependencies.h"

namespace VEXO::Audio {
class AudioEvent;
class AudioSystem;
}  // namespace VEXO::Audio

namespace VEXO::Castellune {

class BoardRuler;

class BoardController final : public Component, public IPlaySession, public IDependencies {
public:
    enum class State { StandingBy, SettingUp, Playing, SettingDown };

    static void Describe(TypeBuilder<BoardController>& type);

    State CurrentState() const { return state; }
    /// While the rulers' set-down runs, as when a battle's army leaves and the hero walks back. The state stays
    /// `SettingDown` after it.
    bool IsSettingDown() const { return settingDown.IsRunning(); }
    bool SetUpAtStart() const { return setUpAtStart; }
    void SetSetUpAtStart(bool value) { setUpAtStart = value; }
    BoardPieceSwitcher* PieceSwitcher() const { return switcher; }
    Transform* RulersRoot() const { return rulerContainer; }
    BoardPiece* CurrentPiece() const;
    void SetCurrentPiece(BoardPiece* piece);
    /// Those of the board's direct sub-boards.
    std::vector<BoardController*> SubControllers(bool includeNonComposite) const;

    /// A new session replaces the previous one, which ends after its current pass without setting anything down.
    void LaunchSession(bool setUp, bool play, bool setDown);
    Routine Session(bool setUp, bool play, bool setDown);
    Routine SetUp();
    Routine Play();
    Routine SetDown();
    /// Sets the rulers down, and nothing else.
    Routine SetDown_LL();
    /// Stops whatever the session runs, even from inside it, and sets it down.
    void ForceDownPlaySession();

    bool Paused() const override { return paused; }
    void PausePlaySession() override;
    void ResumePlaySession() override;
    void SetUpPlaySession() override { state = State::SettingUp; }
    void SetDownPlaySession() override { state = State::SettingDown; }

    std::deque<Vec3>& Moves() override { return moves; }
    void ClearMoveStack() { moves.clear(); }
    void OnBoardCellTouch(Board& touched, Vec3 position);
    /// Listens to a board and to all below it.
    void SetUpBoardCellTouchEvent(Board& listened);

    void CheckDependencies() override;
    void RefreshDependencies() override;

private:
    void OnLoaded() override;
    void OnStart() override;

    /// Gathers the rulers and the touch sound, once.
    void Prepare();

    Handle<Audio::AudioSystem> audio;
    Asset<Audio::AudioEvent> audioTouch;
    Handle<Board> board;
    Handle<BoardRenderer> renderer;
    Handle<BoardPieceSwitcher> switcher;
    Handle<Transform> rulerContainer;
    bool setUpAtStart = false;
    bool allowComboMoves = false;

    State state = State::StandingBy;
    bool paused = false;
    bool prepared = false;
    int sessionCount = 0;
    Task settingDown;
    std::deque<Vec3> moves;
    std::vector<Handle<BoardRuler>> rulers;
};

constexpr std::string_view EnumNames(BoardController::State)
{
    return "StandingBy SettingUp Playing SettingDown";
}

/// Waits until a touch is queued, whatever the state.
Until WaitForUserMove(Handle<BoardController> controller);
Until WaitWhileState(Handle<BoardController> controller, BoardController::State state);

}  // namespace VEXO::Castellune
