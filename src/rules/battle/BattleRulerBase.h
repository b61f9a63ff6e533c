// The rules of a battle: a game of chess against the computer on a sub-board. The computer moves first.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "board/chess/BoardMove.h"
#include "board/interactors/BoardPieceInteractorManager.h"
#include "board/session/BoardRuler.h"
#include "localization/localizers/Localizer.h"
#include "rules/battle/BattleMode.h"
#include "shell/saves/ISaveCallbackReceiver.h"

namespace engine {
class AudioSource;
}

namespace VEXO {
class Item;
class SaveSystem;
}  // namespace VEXO

namespace VEXO::Audio {
class AudioEvent;
class AudioSystem;
}  // namespace VEXO::Audio

namespace VEXO::Castellune {

class BattlePieceSelector;
class BattleSubRuler;
class BattleViewSystem;
class BoardHighlight;
class BoardHighlighter;
class BoardPieceItem;
class BoardPieceItemSystem;
class BoardPiecePoper;
class BoardSpriteRenderer;
class ChessPieceBubble;
class ChessPieceMenuView;
class VirtualCamera;
struct ChessPieceBattleState;

/// Both armies start under the board's "Pieces" layer, which is rebuilt from a hidden copy after each battle. A saver
/// keeps `isWon` and `coinCells`; a board that has been won is part of the ground around it.
class BattleRulerBase final : public BoardRuler,
                              public ISaveCallbackReceiver,
                              public Dorivaridazur::ILocalizerCallbackReceiver {
public:
    enum class BubbleState { None, Check, CheckMate, StaleMate };

    static void Describe(TypeBuilder<BattleRulerBase>& type);

    Routine SetUp(Handle<Board> board, Handle<BoardRenderer> renderer) override;
    Routine Play(Handle<IPlaySession> session, Handle<Board> board, Handle<BoardRenderer> renderer) override;
    Routine SetDown(Handle<Board> board, Handle<BoardRenderer> renderer) override;
    /// Ends the battle, whatever it is doing; short of a win, that is a loss. Does nothing outside a battle.
    void Leave();

    BattleMode BattleType() const { return battleType; }
    bool IsFinalBattle() const { return isFinalBattle; }
    Board* BattleBoard() const { return myBoard; }
    const std::string& PlayerTeam() const { return playerTeam; }
    const std::string& OpponentTeam() const { return IATeam; }
    BoardPiece* LastPieceCatched() const { return lastPieceCatched; }
    /// From the start of the set-up to the start of the set-down.
    bool IsUnderWay() const { return underWay; }
    /// Once won, in this run or an earlier one, whatever later battles on the same board bring.
    bool IsWon() const { return isWon; }
    /// From the winning move to the start of the set-down.
    bool IsWinning() const { return underWay && currentBattleState; }
    /// Whether a tap would be acted on at once.
    bool AwaitsMove() const;
    /// The one that content links, or else the first below the board's "Cameras". There may be none.
    VirtualCamera* Camera();
    /// Where the hero appears after a win, until the child makes a move.
    void ForceLastPlayerPos(Vec3 position) { lastPlayerPos = position; }
    Vec3 FlagPos() const { return flagPos; }
    void SetFlagPos(Vec3 position) { flagPos = position; }

    void SelectPiece(BoardPiece* piece);
    void SelectPieceUI(BoardPiece* piece);
    void HideUIPieceSelected();
    void HilightPieceMoves(BoardPiece* piece);
    void ClearHilightPieceMove(BoardPiece* piece);

    /// For content to bind.
    bool TestEnd();
    PieceList GetVisiblePieces() const;
    void ShowSelectablePieces();
    void OnPieceSwitched(BoardPiece* piece) { SelectPiece(piece); }
    void RefreshIAHint() {}
    void RefreshKingStatde(Board* /*board*/) {}

    void OnBeforeSave() override;
    void OnAfterLoad() override;
    void OnAfterLocalize(const Dorivaridazur::ILocale&, Dorivaridazur::Localizer&,
                         Dorivaridazur::LocalizationManager&) override;

    /// With whether the child has won this time.
    Event<bool> onBattleEnd;
    /// Once in a battle, as its win is declared: in the frame of the winning move, which also saves it, so that what
    /// counts wins may count it in the same save.
    Event<> onBattleWon;

private:
    void OnCreated() override;
    void OnStart() override;

    // The armies and their start position: BattleRulerBase.cpp.
    void RefreshTeamMateList();
    void RefreshIAList();
    SceneObject& PiecesContainer() const;
    void CopyBoardState();
    void ClearBoardPieces();
    void ResetStartState(Board& board);
    void TurnIntoGround();
    void AddPawnMoves();
    AudioSource* SceneMusic() const;
    void StartMusic();

    // Taking turns: BattleRulerTurns.cpp.
    void ChoosePieceAt(Vec3 position);
    /// Whether the match would be over with this piece as the move's catch, while the move is still under way.
    bool EndsMatchAsCatch(BoardPiece& piece);
    Routine PlayMove(Handle<Board> board, Vec3i target);
    /// Its last value is whether the move stands.
    Routine ValidatePlayerMove(Handle<Board> board);
    Routine UpdateBoard(Handle<Board> board);
    Routine BeginPlayerTurn(Handle<Board> board);

    // Check, mate and stalemate: BattleRulerKings.cpp.
    BoardPiece* PlayerKing() const;
    std::optional<ChessPieceBattleState> AnalysePlayerKing(IBoard& copy) const;
    bool ExposesKing(BoardPiece& piece, Vec3i target) const;
    bool PlayerCanMove(IBoard& copy, const ChessPieceBattleState* kingState) const;
    void RefreshKingState(Board& board, BoardPiece& king);
    Routine CheckKingState(ChessPieceBattleState kingState);
    void ShowBubble(const BoardPiece& speaker, BubbleState state);
    void RetitleBubble();
    void HideBubble();

    // Winning and losing: BattleRulerEnding.cpp.
    Routine WinBattle();
    Routine LoseBattle(Handle<Board> board);
    Routine LeaveBattle();
    Routine TurnEnnemiesIntoCoins();
    /// Once in a battle, as soon as the win is certain, so that a save never holds the win without where the beaten
    /// army's coins will lie.
    void DeclareWin();
    void RecordCoins();
    /// The recorded cell without a coin yet, or a new one.
    std::size_t CoinSlot(Vec3i cell);
    Routine EnnemyToItem(Handle<BoardPiece> piece, Asset<Item> item, Handle<Board> rootBoard);
    void SpawnCoin(Item& item, Board& rootBoard, std::size_t slot);
    void ForgetPickedCoins();
    /// After `coinCells` has been loaded.
    void KeepCoinsBesideCells();
    /// Leaves out the saved cells that no beaten piece can have left: those off the boards, and those past one for each
    /// piece of the army. Its saver's entry is then kept aside.
    void BoundCoinCells();
    Routine ShowPieces(PieceList pieces);
    Routine HidePieces(PieceList pieces);
    void RestoreMusic();
    static Board& GetPreviousBoard(Board& board);

    Handle<Container> factory;
    Handle<Audio::AudioSystem> audio;
    Handle<BattleViewSystem> battleViewSystem;
    Handle<BoardPieceItemSystem> boardPieceItemSystem;
    Handle<ChessPieceMenuView> chessPieceMenuView;
    Handle<SaveSystem> saveSystem;

    BattleMode battleType = BattleMode::Battle;
    /// It is part of the ground between its battles, won or not, and its beaten army leaves no coins.
    bool isFinalBattle = false;
    std::string playerTeam = "black";
    std::string IATeam = "white";
    /// The child's pawns get the first, and the computer's the second, besides their own moves.
    Asset<BoardPieceMoveProviderBase> battleMovePawnUp, battleMovePawnDown;
    /// What each of the computer's remaining pieces turns into.
    Asset<Item> itemEnnemies;
    Handle<BattleSubRuler> subRuler;
    Handle<BoardPiecePoper> piecePoper;
    Handle<VirtualCamera> battleCamera;
    Handle<SceneObject> playerUI;
    Handle<BoardHighlight> m_BdHighlight;
    Asset<BoardHighlighter> hilighthPlayer, hilighthIA;
    Handle<BattlePieceSelector> selectorUI;
    Handle<BoardSpriteRenderer> selectedPieceUI;
    Handle<ChessPieceBubble> m_BubbleTemplate;
    std::string bubbleCheckSentence, bubbleCheckMateSentence, bubblePatSentence;
    Handle<AudioSource> audioSource;
    Asset<Audio::AudioEvent> battleMusic, huntMusic, choosePieceAudio, moveAudio, battleLostAudio;
    /// Heard as the winning move stands. A hunt's ending has a sound of its own instead.
    Asset<Audio::AudioEvent> battleWonAudio;
    /// The "Enemy" ones are heard when the child's turn begins with the king under attack.
    Asset<Audio::AudioEvent> checkAudio, checkEnemyAudio, checkMateAudio, checkMateEnemyAudio;

    Handle<Board> myBoard;
    Handle<SceneObject> startState;
    BoardPieceInteractorManager interactorMgr;
    PieceList teamMatePieces;
    PieceList IAPieces;
    /// Those that were taken back too.
    std::vector<BoardMove> playerMoves;
    Handle<BoardPiece> selected;
    Handle<BoardPiece> lastPieceCatched;
    Handle<ChessPieceBubble> bubble;
    BubbleState bubbleState = BubbleState::None;
    Vec3 lastPlayerPos;
    Vec3 flagPos;
    /// Empty unless the battle's music has taken over.
    std::optional<float> musicOriginalVolume;
    bool isWon = false;
    /// Where the coins of the beaten army lie on the board around, until they are picked. They are laid again after a
    /// restart, so that a child who leaves before picking them up keeps them.
    CellList coinCells;
    /// The computer's pieces that turn into coins when beaten, as the scene places them.
    std::size_t armySize = 0;
    /// Beside their cells: those laid in this run, and none yet where the army of a win has not turned into coins or
    /// where a save loaded since the start has one.
    std::vector<Handle<BoardPieceItem>> coins;
    /// Won since the latest set-up.
    bool currentBattleState = false;
    bool m_PlayerTurn = true;
    bool underWay = false;
    /// The child's turn begins while the pass that led to it may still be showing a check.
    bool passRunning = false;
};

constexpr std::string_view EnumNames(BattleRulerBase::BubbleState)
{
    return "None Check CheckMate StaleMate";
}

}  // namespace VEXO::Castellune
