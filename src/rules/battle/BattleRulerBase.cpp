// A battle's data, its start position and its set-up.
#include "rules/battle/BattleRulerBase.h"

#include "board/chess/BoardPieceMoveProvider.h"
#include "board/chess/ChessPieceKinds.h"
#include "board/model/Board.h"
#include "board/pieces/BoardPiece.h"
#include "board/pieces/BoardPieceConfig.h"
#include "board/session/BoardController.h"
#include "core/objects/GameObjectExtension.h"
#include "engine/audio/AudioSource.h"
#include "engine/objects/Instantiate.h"
#include "engine/reflection/TypeBuilder.h"
#include "legacy/tweens/AnimationUtils.h"
#include "presentation/cameras/VirtualCamera.h"
#include "presentation/highlights/BoardHighlight.h"
#include "presentation/renderers/BoardSpriteRenderer.h"
#include "rules/battle/BattlePieceSelector.h"
#include "rules/battle/BattleSubRuler.h"
#include "rules/battle/BoardPiecePoper.h"
#include "rules/views/BattleViewSystem.h"
#include "rules/views/BattleViews.h"
#include "shell/audio/AudioPlayer.h"
#include "shell/audio/AudioSystem.h"
#include "shell/saves/SaveSystem.h"
#include "ui/tray/ChessPieceMenuView.h"
#include "world/pickups/BoardPieceItem.h"
#include "world/pickups/BoardPieceItemSystem.h"

namespace VEXO::Castellune {
namespace {

// The set-up's own pauses add up to 1.5 seconds, besides the flag, the popping pieces and the menu
// that it also awaits.
constexpr float PauseBeforeFlag = 0.5F;
constexpr float PauseBeforeFirstMove = 1.0F;
constexpr float MusicFadeTime = 0.5F;
// Both fades of RestoreMusic start together, so the scene's music is back after 0.5 seconds while
// the battle's is only halfway down.
constexpr float BattleMusicFadeOutTime = 1.0F;

/// Hidden ones too, since the child's army waits out of sight between battles.
template <class Predicate>
PieceList PiecesOf(const Board& board, Predicate wanted)
{
    // Works on a copy of the board's list, so callers may remove pieces from the board while they
    // walk the result.
    PieceList pieces = board.Pieces();
    std::erase_if(pieces, [&](const BoardPiece* piece) { return piece == nullptr || !wanted(*piece); });
    return pieces;
}

// The scale becomes zero in either case; an active piece is thus in play but not yet seen, as
// SetUp wants it before the pieces pop up.
void Shrink(BoardPiece& piece, bool active)
{
    piece.object().SetActive(active);
    piece.transform().SetLocalScale(Vec3(0.0F));
}

}  // namespace

void BattleRulerBase::Describe(TypeBuilder<BattleRulerBase>& type)
{
    type.Base<BoardRuler>()
        .Inject(&BattleRulerBase::factory)
        .Inject(&BattleRulerBase::audio)
        .Inject(&BattleRulerBase::battleViewSystem)
        .Inject(&BattleRulerBase::boardPieceItemSystem)
        .Inject(&BattleRulerBase::chessPieceMenuView)
        .Inject(&BattleRulerBase::saveSystem)
        .Field("battleType", &BattleRulerBase::battleType)
        .Field("isFinalBattle", &BattleRulerBase::isFinalBattle)
        .Field("playerTeam", &BattleRulerBase::playerTeam)
        .Field("IATeam", &BattleRulerBase::IATeam)
        .Field("battleMovePawnUp", &BattleRulerBase::battleMovePawnUp)
        .Field("battleMovePawnDown", &BattleRulerBase::battleMovePawnDown)
        .Field("itemEnnemies", &BattleRulerBase::itemEnnemies)
        .Field("subRuler", &BattleRulerBase::subRuler)
        .Field("piecePoper", &BattleRulerBase::piecePoper)
        .Field("battleCamera", &BattleRulerBase::battleCamera)
        .Field("playerUI", &BattleRulerBase::playerUI)
        .Field("m_BdHighlight", &BattleRulerBase::m_BdHighlight)
        .Field("hilighthPlayer", &BattleRulerBase::hilighthPlayer)
        .Field("hilighthIA", &BattleRulerBase::hilighthIA)
        .Field("selectorUI", &BattleRulerBase::selectorUI)
        .Field("selectedPieceUI", &BattleRulerBase::selectedPieceUI)
        .Field("m_BubbleTemplate", &BattleRulerBase::m_BubbleTemplate)
        .Field("bubbleCheckSentence", &BattleRulerBase::bubbleCheckSentence)
        .Field("bubbleCheckMateSentence", &BattleRulerBase::bubbleCheckMateSentence)
        .Field("bubblePatSentence", &BattleRulerBase::bubblePatSentence)
        .Field("audioSource", &BattleRulerBase::audioSource)
        .Field("battleMusic", &BattleRulerBase::battleMusic)
        .Field("huntMusic", &BattleRulerBase::huntMusic)
        .Field("choosePieceAudio", &BattleRulerBase::choosePieceAudio)
        .Field("moveAudio", &BattleRulerBase::moveAudio)
        .Field("battleLostAudio", &BattleRulerBase::battleLostAudio)
        .Field("battleWonAudio", &BattleRulerBase::battleWonAudio)
        .Field("checkAudio", &BattleRulerBase::checkAudio)
        .Field("checkEnemyAudio", &BattleRulerBase::checkEnemyAudio)
        .Field("checkMateAudio", &BattleRulerBase::checkMateAudio)
        .Field("checkMateEnemyAudio", &BattleRulerBase::checkMateEnemyAudio)
        .Field("isWon", &BattleRulerBase::isWon)
        .Field("coinCells", &BattleRulerBase::coinCells)
        .Property("selected", &BattleRulerBase::selected)
        .Property("bubble", &BattleRulerBase::bubble)
        .Property("bubbleState", &BattleRulerBase::bubbleState)
        .Property("IsUnderWay", &BattleRulerBase::IsUnderWay)
        .Property("AwaitsMove", &BattleRulerBase::AwaitsMove)
        .Property("FlagPos", &BattleRulerBase::FlagPos, &BattleRulerBase::SetFlagPos)
        .Method("Leave", &BattleRulerBase::Leave)
        .Method("TestEnd", &BattleRulerBase::TestEnd)
        .Method("ShowSelectablePieces", &BattleRulerBase::ShowSelectablePieces)
        .Method("OnPieceSwitched", &BattleRulerBase::OnPieceSwitched);
}

void BattleRulerBase::OnCreated()
{
    FillFromParents(myBoard, *this);
    RefreshIAList();
    // Counted from the scene's own placement, before any battle can thin the army out. Five
    // computer pieces of which one bears the promotion name give 4.
    armySize = static_cast<std::size_t>(std::ranges::count_if(
        IAPieces, [](const BoardPiece* piece) { return piece->PieceName() != PromotionPieceName; }));
    RefreshTeamMateList();
    for (BoardPiece* mate : teamMatePieces) {
        Shrink(*mate, false);
    }
    CopyBoardState();
    if (Camera() != nullptr) {
        battleCamera->SetActive(false);
    }
    // A board that is ground between battles hides its armies from the start; SetUp rebuilds them
    // from the copy made above.
    if (isWon || isFinalBattle) {
        TurnIntoGround();
    }
}

void BattleRulerBase::OnStart()
{
    // Not while loading, when the board around may not yet have taken in its own pieces.
    BoundCoinCells();
    // Follows the trimming of the cells, because coins and coinCells share their indices. Entries
    // that exist are kept, and new ones are empty.
    coins.resize(coinCells.size());
    if (isWon) {
        Board& around = GetPreviousBoard(*myBoard);
        // Fills the gaps only: with three cells and a coin already in slot 1, coins are laid for
        // slots 0 and 2.
        for (std::size_t slot = 0; slot < coinCells.size(); ++slot) {
            if (!coins[slot]) {
                SpawnCoin(*itemEnnemies, around, slot);
            }
        }
    }
}

void BattleRulerBase::OnBeforeSave()
{
    ForgetPickedCoins();
    // A crown is saved as it is taken, before the move has ended. No save may hold it without the win, and a coin or
    // any other item that lies on the board wins nothing.
    const auto wins = [this](const BoardPieceItem* item) {
        return item->Picked() && item->GetBoardPiece() != nullptr && EndsMatchAsCatch(*item->GetBoardPiece());
    };
    // The search comes last in the condition, so PiecesContainer, which throws when there is no
    // such layer, is asked only during a battle that is still undecided.
    if (underWay && !currentBattleState &&
        std::ranges::any_of(PiecesContainer().GetComponentsInChildren<BoardPieceItem>(Search::IncludeInactive), wins)) {
        DeclareWin();
        // Whatever counts the win may have been gathered before this.
        saveSystem->SaveAtEndOfFrame();
    }
}

void BattleRulerBase::OnAfterLoad()
{
    // Before creation armySize is still 0, and a limit of one cell for each piece would drop every
    // saved cell. OnStart does the trimming in that case.
    if (IsCreated()) {
        BoundCoinCells();
    }
    KeepCoinsBesideCells();
    if (!(isWon || isFinalBattle) || underWay) {
        return;
    }
    // Loading can come before OnCreated, which otherwise finds the board.
    FillFromParents(myBoard, *this);
    // An existing copy shows that creation has got past CopyBoardState, so the armies can be
    // hidden now.
    if (startState) {
        TurnIntoGround();
    } else {
        myBoard->SetComposite(true);  // The armies stay until creation has copied them.
    }
}

VirtualCamera* BattleRulerBase::Camera()
{
    // Searches only while no camera is linked and keeps what it finds. Without a camera below
    // "Cameras" the result is null, so callers have to test it.
    if (const SceneObject* cameras = battleCamera ? nullptr : myBoard->object().Find("Cameras")) {
        battleCamera = cameras->GetComponentInChildren<VirtualCamera>();
    }
    return battleCamera;
}

bool BattleRulerBase::AwaitsMove() const
{
    // m_PlayerTurn starts out true, so it means nothing without underWay. passRunning covers the
    // whole set-up, even once the turn has passed to the child.
    return underWay && m_PlayerTurn && !passRunning;
}

PieceList BattleRulerBase::GetVisiblePieces() const
{
    return myBoard->GetPieces(true);
}

void BattleRulerBase::RefreshTeamMateList()
{
    teamMatePieces = PiecesOf(*myBoard, [this](const BoardPiece& piece) {
        return piece.Type() == chessPieceType && piece.Team() == playerTeam;
    });
}

void BattleRulerBase::RefreshIAList()
{
    IAPieces = PiecesOf(*myBoard, [this](const BoardPiece& piece) {
        // A chess piece of any team but the child's counts as the computer's, whereas AddPawnMoves
        // compares with IATeam itself.
        return piece.Type() == chessPieceType && piece.Team() != playerTeam;
    });
}

SceneObject& BattleRulerBase::PiecesContainer() const
{
    // The first container with exactly this name is used. Its absence throws, so callers take the
    // reference without a test.
    for (const Transform* container : myBoard->PiecesContainers()) {
        if (container->object().name == "Pieces") {
            return container->object();
        }
    }
    throw MissingReferenceError("no Pieces container found in " + myBoard->object().Path());
}

void BattleRulerBase::CopyBoardState()
{
    Destroy(startState);
    // Parented to this object instead of to the container, which ClearBoardPieces empties.
    startState = &Instantiate(&PiecesContainer(), &object(), factory);
    startState->SetActive(false);
    // Keeps the copied pieces over their cells, since SetUp later derives each cell from a piece's
    // position.
    startState->transform().SetPosition(PiecesContainer().transform().Position());
    // The child's pieces were switched off just before the copy was made. Their own flags are
    // turned on again here, while the inactive parent keeps the whole copy hidden.
    for (SceneObject* piece : startState->Children()) {
        piece->SetActive(true);
    }
}

void BattleRulerBase::ClearBoardPieces()
{
    const auto isArmy = [this](const BoardPiece& piece) { return piece.Type() != interactivePieceType; };
    for (BoardPiece* piece : PiecesOf(*myBoard, isArmy)) {
        myBoard->RemovePiece(piece);
    }
    // The objects go after the board has let go of its armies; the board is then loaded anew with
    // the pieces it still lists.
    GameObjectExtension::ClearAllChild(&PiecesContainer());
    myBoard->Load({PiecesOf(*myBoard, [](const BoardPiece&) { return true; })});
}

void BattleRulerBase::ResetStartState(Board& board)
{
    // A copy of the copy is used up here, so startState remains for the next battle.
    SceneObject& copy = Instantiate(startState, &object(), factory);
    for (BoardPiece* piece : copy.GetComponentsInChildren<BoardPiece>(Search::IncludeInactive)) {
        if (piece->Type() != interactivePieceType) {
            piece->object().SetActive(true);
            // The child's pieces were copied at scale zero, and this brings them back to full
            // size.
            piece->transform().SetLocalScale(Vec3(1.0F));
            piece->object().SetParent(&PiecesContainer());
            board.AddPiece(piece);
        }
    }
    // The old lists refer to pieces that ClearBoardPieces has taken away, so both are gathered
    // again before anything walks them.
    RefreshIAList();
    RefreshTeamMateList();
    for (const BoardPiece* mate : teamMatePieces) {
        mate->object().SetActive(false);
    }
    // Has to come last: the armies have been moved out by now, and only what was left behind goes
    // with the copy.
    DestroyNow(&copy);
}

void BattleRulerBase::TurnIntoGround()
{
    myBoard->SetComposite(true);
    const auto isArmy = [](const BoardPiece& piece) { return piece.PieceName() != PromotionPieceName; };
    // Chosen by name, unlike in ClearBoardPieces, so pieces with the promotion name stay visible.
    // The others are hidden but stay on the board's list until the next set-up clears them.
    for (BoardPiece* piece : PiecesOf(*myBoard, isArmy)) {
        Shrink(*piece, false);
    }
}

Routine BattleRulerBase::SetUp(Handle<Board> board, Handle<BoardRenderer> /*renderer*/)
{
    // The flags are set before the first wait, so that a save or a tap during the set-up already
    // finds a battle under way that takes no moves.
    underWay = true;
    passRunning = true;
    currentBattleState = false;
    myBoard = board;
    interactorMgr = BoardPieceInteractorManager(board);
    if (Camera() != nullptr) {
        battleCamera->SetActive(true);
    }
    subRuler->Init(*this);
    PiecesContainer().SetActive(true);
    // Only boards that were turned into ground are rebuilt here. It has to happen before the
    // child's army is shrunk and the pawns get their moves, as both need the new pieces.
    if ((isWon || isFinalBattle) && startState) {
        ClearBoardPieces();
        ResetStartState(*board);
    }
    for (BoardPiece* mate : teamMatePieces) {
        Shrink(*mate, true);
    }
    AddPawnMoves();
    m_BdHighlight->Init(board);

    co_await Seconds(PauseBeforeFlag);
    // On its own system, so that the flag goes again even when the battle is left under it.
    co_await battleViewSystem->Start(battleViewSystem->DisplayBattleFlag(battleType));
    StartMusic();
    co_await piecePoper->PopPieces(board, teamMatePieces);
    co_await chessPieceMenuView->ShowActivePieces(false);

    // Cells are derived from the final positions before UpdateBoard first looks at the board.
    for (BoardPiece* piece : board->GetPieces(false)) {
        piece->UpdateCellFromPosition(*board);
    }
    playerUI->SetActive(true);
    // Leaves the first move to the computer.
    m_PlayerTurn = false;
    co_await Seconds(PauseBeforeFirstMove);
    co_await UpdateBoard(board);
    passRunning = false;
}

void BattleRulerBase::AddPawnMoves()
{
    for (BoardPiece* pawn : PiecesOf(*myBoard, [](const BoardPiece& piece) { return piece.PieceName() == "p"; })) {
        BoardPieceMoveProviderBase* extra = pawn->Team() == IATeam       ? battleMovePawnDown.get()
                                            : pawn->Team() == playerTeam ? battleMovePawnUp.get()
                                                                         : nullptr;
        // Pieces that were not rebuilt since an earlier battle already have the extra moves, and a
        // second set-up must not add them again.
        if (extra != nullptr && std::ranges::count(pawn->MoveProviders(), extra) == 0) {
            pawn->AddMoveProvider(extra);
        }
    }
}

AudioSource* BattleRulerBase::SceneMusic() const
{
    for (const Audio::AudioPlayer* player : audio->AudioPlayers()) {
        if (player != nullptr && player->object().name == "Music") {
            return player->GetAudioSource();
        }
    }
    return nullptr;
}

void BattleRulerBase::StartMusic()
{
    if (AudioSource* music = SceneMusic()) {
        // Read before the fade starts, which would otherwise lower the value to be remembered. A
        // volume of 0.7 falls to 0 here and is brought back to 0.7 by RestoreMusic.
        musicOriginalVolume = music->Volume();
        Start(AnimationUtils::Fade(Handle(music), music->Volume(), 0.0F, MusicFadeTime, Ease::Linear));
    }
    audioSource->loop = true;
    // Hunt alone has its own music; Battle and Match share the other.
    audioSource->SetClip((battleType == BattleMode::Hunt ? huntMusic : battleMusic)->Clip());
    audioSource->Play();
    // Starts from the current volume, so a fade-out that was cut short is picked up without a
    // jump.
    Start(AnimationUtils::Fade(audioSource, audioSource->Volume(), 1.0F, MusicFadeTime, Ease::Linear));
}

void BattleRulerBase::RestoreMusic()
{
    Start(AnimationUtils::Fade(audioSource, audioSource->Volume(), 0.0F, BattleMusicFadeOutTime, Ease::Linear));
    // Takes the volume and empties the member in one step, so a second call does not fade the
    // scene's music in again. If StartMusic found no music or has not run, there is nothing to
    // restore.
    if (const auto volume = std::exchange(musicOriginalVolume, std::nullopt)) {
        Start(AnimationUtils::Fade(Handle(SceneMusic()), 0.0F, *volume, MusicFadeTime, Ease::Linear));
    }
}

}  // namespace VEXO::Castellune
