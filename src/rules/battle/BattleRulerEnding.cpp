// Leaving a battle, won or lost, and handing play back to the board around it.
#include "board/chess/ChessUtils.h"
#include "board/model/Board.h"
#include "board/pieces/BoardPiece.h"
#include "board/pieces/BoardPieceSwitcher.h"
#include "board/session/BoardController.h"
#include "engine/audio/AudioSource.h"
#include "legacy/tweens/AnimationUtils.h"
#include "presentation/cameras/VirtualCamera.h"
#include "presentation/highlights/BoardHighlight.h"
#include "rules/battle/BattleRulerBase.h"
#include "rules/battle/BattleSubRuler.h"
#include "rules/views/BattleViewSystem.h"
#include "shell/audio/AudioSystem.h"
#include "shell/saves/SaveSystem.h"
#include "shell/saves/Saver.h"
#include "ui/tray/ChessPieceMenuView.h"
#include "world/pickups/BoardPieceItem.h"
#include "world/pickups/BoardPieceItemSystem.h"

namespace VEXO::Castellune {
namespace {

constexpr float ScaleTime = 0.75F;
constexpr float WinnerGrowTime = 1.0F;
constexpr float VanishTime = 0.25F;

std::vector<Handle<Transform>> TransformsOf(const PieceList& pieces)
{
    std::vector<Handle<Transform>> transforms;
    for (const BoardPiece* piece : pieces) {
        transforms.emplace_back(&piece->transform());
    }
    return transforms;
}

BoardPieceSwitcher& SwitcherOf(const Board& board)
{
    return *Handle(board.Controller())->PieceSwitcher();
}

}  // namespace

// Hands the ending over to the controller. `underWay` is cleared at the start of SetDown, so a
// call made after that does nothing.
void BattleRulerBase::Leave()
{
    if (underWay && myBoard->Controller() != nullptr) {
        myBoard->Controller()->ForceDownPlaySession();
    }
}

// Stops what the battle still shows or plays, lets the ending run on the board, puts the views
// back, and only then launches play on the board around. The listeners of `onBattleEnd` hear of it
// before that launch.
Routine BattleRulerBase::SetDown(Handle<Board> board, Handle<BoardRenderer> /*renderer*/)
{
    underWay = false;
    if (subRuler) {
        subRuler->StopAllRoutines();
    }
    HideBubble();
    audioSource->Stop();
    HideUIPieceSelected();
    m_BdHighlight->Reset();
    playerUI->SetActive(false);
    // `currentBattleState` is about this round, `isWon` about the board. On a board won before and
    // lost now, the first is false and the second true: the sound of defeat plays, yet WinBattle
    // runs.
    if (!currentBattleState) {
        audio->PlayEventAtCamera(battleLostAudio);
    }

    co_await (isWon ? WinBattle() : LoseBattle(board));

    if (battleCamera) {
        battleCamera->SetActive(false);
    }
    co_await chessPieceMenuView->ShowActivePieces(true);
    co_await battleViewSystem->DisplayBattle(false);
    onBattleEnd.Raise(currentBattleState);
    if (BoardController* previous = GetPreviousBoard(*myBoard).Controller()) {
        previous->LaunchSession(true, true, true);
    }
    RestoreMusic();
}

// Swaps the computer's army for coins, then lets the hero appear on the board around, where the
// last move of the battle ended. Without a parent there is no such board, so nothing changes.
Routine BattleRulerBase::WinBattle()
{
    if (myBoard->Parent() == nullptr) {
        co_return;
    }
    RefreshTeamMateList();
    co_await TurnEnnemiesIntoCoins();
    co_await HidePieces(teamMatePieces);

    const Handle previous = &GetPreviousBoard(*myBoard);
    const Handle hero = SwitcherOf(*previous).CurrentPiece();
    // The hero was shrunk to nothing when it came in, so it can be moved unseen before it grows.
    // Its cell is derived from its position, hence this order.
    hero->transform().SetPosition(lastPlayerPos);
    hero->UpdateCellFromPosition(*previous);
    co_await AnimationUtils::Scale(&hero->transform(), 0.0F, 1.0F, WinnerGrowTime, Ease::BounceOut);

    ClearBoardPieces();
    ResetStartState(*myBoard);
    TurnIntoGround();
}

// The exchange lets only the first call through, so a win is not recorded twice. The cells are
// noted before the listeners hear of it.
void BattleRulerBase::DeclareWin()
{
    if (!std::exchange(currentBattleState, true)) {
        isWon = true;
        RecordCoins();
        onBattleWon.Raise();
    }
}

// Notes where each coin will lie while its slot in `coins` is still empty, so the cells are known
// before the army vanishes. The two lists match by index. The kind of piece left out here has to
// be left out in TurnEnnemiesIntoCoins too, or the slots and coins would not pair up.
void BattleRulerBase::RecordCoins()
{
    if (isFinalBattle || myBoard->Parent() == nullptr) {
        return;
    }
    RefreshIAList();
    const Board& around = GetPreviousBoard(*myBoard);
    for (const BoardPiece* piece : IAPieces) {
        if (piece->PieceName() != PromotionPieceName) {
            coinCells.push_back(piece->GetCellFromPosition(around));
            coins.emplace_back();
        }
    }
}

// Gives the first slot that has this cell and no coin, or adds one. With cells [A, A] and no coins
// yet, a first coin for A gets slot 0, the next slot 1, and a third the new slot 2.
std::size_t BattleRulerBase::CoinSlot(Vec3i cell)
{
    for (std::size_t slot = 0; slot < coinCells.size(); ++slot) {
        if (coinCells[slot] == cell && !coins[slot]) {
            return slot;
        }
    }
    coinCells.push_back(cell);
    coins.emplace_back();
    return coinCells.size() - 1;
}

Routine BattleRulerBase::TurnEnnemiesIntoCoins()
{
    RefreshIAList();
    const std::size_t recorded = coinCells.size();
    Task last;
    for (const Handle<BoardPiece>& piece : IAPieces) {
        if (piece->PieceName() != PromotionPieceName) {
            last = Start(EnnemyToItem(piece, itemEnnemies, &GetPreviousBoard(*myBoard)));
        }
    }
    // The routines start together and take equally long, so waiting for the last one covers the
    // others as well.
    co_await last;
    // A board won before and lost now gives its coins again, and only here learns where they lie. Nothing else may be
    // saved before the child walks on.
    if (coinCells.size() != recorded) {
        saveSystem->SaveAtEndOfFrame();
    }
}

Routine BattleRulerBase::EnnemyToItem(Handle<BoardPiece> piece, Asset<Item> item, Handle<Board> rootBoard)
{
    co_await AnimationUtils::Scale(&piece->transform(), 1.0F, 0.0F, VanishTime, Ease::BackIn);
    if (!isFinalBattle) {
        SpawnCoin(*item, *rootBoard, CoinSlot(piece->GetCellFromPosition(*rootBoard)));
    }
    co_await NextFrame{};
}

void BattleRulerBase::SpawnCoin(Item& item, Board& rootBoard, std::size_t slot)
{
    BoardPieceItem& coin = boardPieceItemSystem->Spawn(item, rootBoard, coinCells[slot]);
    rootBoard.AddPiece(coin.GetBoardPiece());
    coins[slot] = &coin;
}

void BattleRulerBase::ForgetPickedCoins()
{
    // A coin is marked as picked before the inventory changes, which saves. One that is gone without having been
    // picked went with its scene, and lies there again next time, like one that the win has not laid yet.
    for (std::size_t index = coins.size(); index-- > 0;) {
        // Going from the back, an erasure shifts only entries already looked at.
        if (coins[index] && coins[index]->Picked()) {
            coins.erase(coins.begin() + static_cast<std::ptrdiff_t>(index));
            coinCells.erase(coinCells.begin() + static_cast<std::ptrdiff_t>(index));
        }
    }
}

void BattleRulerBase::KeepCoinsBesideCells()
{
    // A save loaded into a running game says anew where coins lie. One that lies on such a cell already stays beside
    // it; the others are no longer this battle's.
    std::vector<Handle<BoardPieceItem>> lying = std::exchange(coins, {});
    for (const Vec3i& cell : coinCells) {
        const auto there = std::ranges::find_if(lying, [&cell](const Handle<BoardPieceItem>& coin) {
            return coin && !coin->Picked() && coin->GetBoardPiece()->Cell() == cell;
        });
        // A coin leaves `lying` once it is claimed, so two equal cells cannot share it. A cell
        // without a coin gets an empty slot, which keeps both lists equally long.
        coins.push_back(there != lying.end() ? std::exchange(*there, nullptr) : nullptr);
    }
}

// Keeps the cells in their order, up to `armySize`, if their centre lies on one of the two boards.
// With an `armySize` of 4 and six such cells, the first four stay.
void BattleRulerBase::BoundCoinCells()
{
    const Board& around = GetPreviousBoard(*myBoard);
    CellList kept;
    for (const Vec3i& cell : coinCells) {
        const Vec3 centre = around.CellToWorldCentered(cell);
        if (kept.size() < armySize && (around.ContainsCell(centre, true) || myBoard->ContainsCell(centre, false))) {
            kept.push_back(cell);
        }
    }
    if (kept.size() == coinCells.size()) {
        return;
    }
    const std::string why = fmt::format(
        "of its {} cells of coins, {} are kept: one for each of its {} pieces, on the "
        "boards",
        coinCells.size(), kept.size(), armySize);
    coinCells = std::move(kept);
    if (const SaverBase* saver = GetComponent<SaverBase>(); saver != nullptr && saveSystem) {
        saveSystem->SetLoadedEntityAside(*saver, why);
    }
}

// The interactive pieces stay in view while the armies shrink, and the reset happens once those
// are out of sight. The computer's army then grows back, except after a final battle.
Routine BattleRulerBase::LoseBattle(Handle<Board> board)
{
    PieceList armies = myBoard->GetPieces(false);
    std::erase_if(armies, [this](const BoardPiece* piece) { return piece->Type() == interactivePieceType; });
    co_await HidePieces(armies);
    ClearBoardPieces();
    ResetStartState(*board);
    if (isFinalBattle) {
        TurnIntoGround();
    } else {
        co_await ShowPieces(IAPieces);
    }
    co_await LeaveBattle();
}

// Undoes the step that led in. If the hero went from (3, 2, 0) to (4, 2, 0), that move is dropped
// from the list and the hero walks back to (3, 2, 0). Without a recorded move, its present cell
// serves.
Routine BattleRulerBase::LeaveBattle()
{
    const Handle<Board> parent = myBoard->Parent();
    if (!parent) {
        co_return;
    }
    BoardPieceSwitcher& switcher = SwitcherOf(GetPreviousBoard(*myBoard));
    const Handle hero = switcher.CurrentPiece();
    Vec3i origin = hero->Cell();
    if (!switcher.PlayerMoves().empty()) {
        const BoardMove entry = switcher.PlayerMoves().back();
        switcher.RemoveMove(entry);
        origin = entry.from;
    }
    co_await AnimationUtils::Scale(&hero->transform(), 0.0F, 1.0F, ScaleTime, Ease::BounceOut);
    co_await ChessUtils::WalkBack(hero, parent, origin);
}

// The list is taken by value, so it stays the same while the routine waits, even when the caller
// passes a member such as `IAPieces`.
Routine BattleRulerBase::ShowPieces(PieceList pieces)
{
    if (!pieces.empty()) {
        co_await AnimationUtils::Scale(0.0F, 1.0F, ScaleTime, Ease::BounceOut, TransformsOf(pieces));
    }
}

Routine BattleRulerBase::HidePieces(PieceList pieces)
{
    if (!pieces.empty()) {
        co_await AnimationUtils::Scale(1.0F, 0.0F, ScaleTime, Ease::BackIn, TransformsOf(pieces));
    }
}

Board& BattleRulerBase::GetPreviousBoard(Board& board)
{
    return board.Parent() != nullptr ? *board.Parent()->GetSelf() : board;
}

}  // namespace VEXO::Castellune
