// How the overworld is played: the hero makes its chess move towards each tap, and the other pieces answer.
#pragma once

#include <memory>
#include <vector>

#include "board/chess/BoardMove.h"
#include "board/interactors/BoardPieceInteractorManager.h"
#include "board/session/BoardRuler.h"

namespace VEXO::Audio {
class AudioEvent;
class AudioSystem;
}  // namespace VEXO::Audio

namespace VEXO::Castellune {

class BattleViewSystem;
class BoardHighlight;
class BoardHighlighter;
class BoardPieceEnnemisSystem;
class BoardPieceItemSystem;
class CameraSystem;
class ChessPieceMenuSwitchController;
class ChessPieceMenuView;
class PlayerPieceSystem;

/// The hero's turn is in LeaderModeRules.cpp, and that of the other pieces in OpponentsTurn.cpp.
class LeaderModeRules final : public BoardRuler {
public:
    static constexpr std::string_view PlayerTeam = "player";

    static void Describe(TypeBuilder<LeaderModeRules>& type);

    LeaderModeRules();
    ~LeaderModeRules() override;

    Routine SetUp(Handle<Board> board, Handle<BoardRenderer> renderer) override;
    /// Moves the hero to its legal cell nearest the oldest touch. A touch on the hero's own cell does nothing.
    Routine Play(Handle<IPlaySession> session, Handle<Board> board, Handle<BoardRenderer> renderer) override;
    Routine SetDown(Handle<Board> board, Handle<BoardRenderer> renderer) override;

    BoardPiece* Selected() const { return selected; }
    /// The hero's moves that were not undone, after a first in which it stands still. They outlast the session.
    const std::vector<BoardMove>& PlayerMoves() const { return playerMoves; }

    /// True while a tap would be played.
    bool m_PlayerTurn = true;
    Handle<BoardHighlight> m_BdHighlight;

private:
    enum class Actors { Interactive, Opponents };

    void OnDestroyed() override;

    void AdoptHero();
    void SelectPiece(BoardPiece& piece);
    void OnPieceSwitched(BoardPiece& piece);
    void EnableTray(bool enable);
    void Forget(const BoardMove& move);
    Routine ReturnFromFailedMove(BoardMove move);
    static Routine EnterSubBoard(Handle<BoardPiece> piece, Handle<Board> from, Handle<Board> to);

    void ShowHeroHints();
    /// Tells the views that follow the hero which cells the child may tap next.
    void KeepMovesInReach();
    void RefreshIAHint();
    bool IsInNoHintsArea(const BoardPiece& piece) const;
    static bool IsIA(const BoardPiece& piece);
    /// The other pieces that are in view, and then their fellows wherever those are.
    PieceList GetVisiblePieces() const;

    /// Those whose sensor, if they have one, covers the hero, in the order in which they act.
    PieceList ActingPieces(Actors actors) const;
    /// Nobody waits for them.
    void UpdateInteractiveBoardPieces();
    Routine UpdateBoard();
    Routine IA();
    /// Takes back the hunter's move, which began on `cell`, and the hero's last.
    Routine PlayerEated(Handle<BoardPiece> hunter, Vec3i cell);
    Routine RestorePrey(BoardMove move);

    Handle<Audio::AudioSystem> audioSystem;
    Handle<CameraSystem> cameraSystem;
    Handle<BoardPieceItemSystem> boardItemSystem;
    Handle<PlayerPieceSystem> playerPieceSystem;
    Handle<BoardPieceEnnemisSystem> boardPieceEnnmisSystem;
    /// A scene can be played without these two: the piece tray, and the announcement of battles.
    Handle<ChessPieceMenuView> uiEventController;
    Handle<BattleViewSystem> battleViewSystem;

    /// Where the hero's hints leave out the free cells.
    std::vector<Handle<Collider2D>> noHintsArea;
    Asset<BoardHighlighter> hilighthPlayer;
    Asset<BoardHighlighter> hilighthIA;
    Asset<Audio::AudioEvent> playerEatenAudio;
    Asset<Audio::AudioEvent> playerRepop;
    Asset<Audio::AudioEvent> playerComeBack;

    Handle<Board> myBoard;
    Handle<BoardPieceSwitcher> pieceSwitcher;
    Handle<BoardPiece> selected;
    std::vector<BoardMove> playerMoves;
    std::unique_ptr<ChessPieceMenuSwitchController> uiSwitchController;
    BoardPieceInteractorManager interactorMgr;
};

}  // namespace VEXO::Castellune
