// What the other pieces of an overworld board do around the hero's move.
#include "board/chess/ChessUtils.h"
#include "board/interactors/BoardPieceSensor.h"
#include "board/model/Board.h"
#include "board/pieces/BoardPiece.h"
#include "board/pieces/BoardPieceConfig.h"
#include "board/pieces/BoardPieceEnnemis.h"
#include "board/pieces/BoardPiecePlayer.h"
#include "board/pieces/BoardPieceSwitcher.h"
#include "board/session/BoardController.h"
#include "legacy/tweens/AnimationUtils.h"
#include "presentation/highlights/BoardHighlight.h"
#include "rules/leader/LeaderModeRules.h"
#include "shell/audio/AudioSystem.h"
#include "world/pickups/BoardPieceItem.h"
#include "world/pickups/BoardPieceItemSpawner.h"
#include "world/pickups/BoardPieceItemSystem.h"

namespace VEXO::Castellune {
namespace {

// A piece without a type gets -1, which puts it behind those with an order of 0 or more, as
// `ActingPieces` sorts from high to low.
int UpdateOrderOf(const Handle<BoardPiece>& piece)
{
    return piece->Type() != nullptr ? piece->Type()->updateOrder : -1;
}

Routine PopBack(Handle<BoardPiece> piece)
{
    constexpr float Duration = 0.5F;
    return AnimationUtils::Scale(&piece->transform(), 0.0F, 1.0F, Duration, Ease::BounceOut);
}

// The hero or its prey may still be on the board when a move is taken back, and must not be added
// twice.
void AddUnlessHeld(Board& board, BoardPiece* piece)
{
    if (!board.ContainsPiece(piece)) {
        board.AddPiece(piece);
    }
}

}  // namespace

// Needs a selected hero, whose cell the sensors are tested against.
PieceList LeaderModeRules::ActingPieces(Actors actors) const
{
    PieceList pieces = GetVisiblePieces();
    std::erase_if(pieces, [&](const BoardPiece* piece) {
        const bool isInteractive = piece->Type() != nullptr && interactivePieceType == piece->Type();
        const BoardPieceSensor* sensor = piece->Sensor();
        // Drops the pieces of the other kind: an interactive one gives true != false when
        // opponents are asked for, and goes. A piece without a type counts as an opponent, and one
        // without a sensor acts wherever the hero is.
        return isInteractive != (actors == Actors::Interactive) ||
               (sensor != nullptr && !sensor->IsInSensors(selected->Cell(), *myBoard));
    });
    // Stable, so that equals keep the order of `GetVisiblePieces`: orders 2, 5, none, 5 become 5,
    // 5, 2, none.
    std::ranges::stable_sort(pieces, std::greater(), UpdateOrderOf);
    return pieces;
}

void LeaderModeRules::UpdateInteractiveBoardPieces()
{
    for (const Handle<BoardPiece>& piece : ActingPieces(Actors::Interactive)) {
        if (piece && piece->CanBehav(*myBoard)) {
            Start(piece->ComputeBehavior(myBoard));
        }
    }
}

// The flag stays down for as long as `IA` runs, including the taking back of a lost move. The hero
// may be off this board by then, and in that case gets no hints.
Routine LeaderModeRules::UpdateBoard()
{
    m_PlayerTurn = false;
    co_await IA();
    m_PlayerTurn = true;
    if (selected && myBoard->ContainsPiece(selected)) {
        ShowHeroHints();
    }
    RefreshIAHint();
}

// The opponents act one after another, each on the board that the one before has left. Who acts is
// settled at the start, so a sensor that comes to cover the hero during the turn has no effect
// until the next.
Routine LeaderModeRules::IA()
{
    for (const Handle<BoardPiece>& piece : ActingPieces(Actors::Opponents)) {
        // Tested at each piece's turn and not when the list is made, since the behaviours awaited
        // in between may have removed it or blocked it.
        if (!piece || !piece->CanBehav(*myBoard)) {
            continue;
        }
        co_await While([this] { return boardItemSystem->IsPickingItem(); });
        m_BdHighlight->ClearPiece(piece);
        // Read before the behaviour moves the piece, because `PlayerEated` walks it back to this
        // cell.
        const Vec3i cellFrom = piece->Cell();
        // Noted now, because a passage may carry the hero off while the attack on it is under way.
        const Vec3i heroCell = selected->Cell();
        co_await piece->ComputeBehavior(myBoard);

        // Any step that ends on the hero's cell counts, not just the last. With the hero on (3,
        // 2), the steps to (4, 2) and then (3, 2) give a count of 1. The pieces that have not
        // acted yet then lose their turn.
        if (std::ranges::count(piece->BehaviorMoves(), heroCell, &BoardMove::to) > 0) {
            co_await PlayerEated(piece, cellFrom);
            break;
        }
        if (piece->DisplayHints()) {
            m_BdHighlight->HighlightCells(piece, hilighthIA, false);
        }
    }
    boardPieceEnnmisSystem->RefreshEnnemisPositions();
    const Handle player = playerPieceSystem->Player();
    // Done after the loop, so that a hero that was caught is recorded where its move has been
    // taken back to.
    player->SetValidatedPosition(player->transform().Position());
}

// Undoes the two moves in reverse. If the hero went from A to B and the hunter from C to B, the
// hunter returns to C first, then the hero pops up and walks to A, and only then does a prey taken
// in that move come back. `playerMoves` must not be empty.
Routine LeaderModeRules::PlayerEated(Handle<BoardPiece> hunter, Vec3i cell)
{
    constexpr float PauseBefore = 1.0F;
    constexpr float PauseAfter = 0.5F;

    audioSystem->PlayEventAtCamera(playerEatenAudio);
    // A copy, since it is still needed after `Forget` has dealt with the list's own entry.
    const BoardMove move = playerMoves.back();
    Forget(move);
    const Handle hero = pieceSwitcher->CurrentPiece();
    co_await Seconds(PauseBefore);
    co_await ChessUtils::WalkBack(hunter, myBoard, cell);

    AddUnlessHeld(*myBoard, hero);
    audioSystem->PlayEventAtCamera(playerRepop);
    co_await Start(PopBack(hero));
    audioSystem->PlayEventAtCamera(playerComeBack);
    co_await ChessUtils::WalkBack(hero, myBoard, move.from);

    if (move.prey) {
        co_await RestorePrey(move);
    }
    co_await Seconds(PauseAfter);
    myBoard->Controller()->ClearMoveStack();
    SelectPiece(*hero);
}

// The caller makes sure that there is a prey. It goes back to the board noted in the move, which
// need not be `myBoard`.
Routine LeaderModeRules::RestorePrey(BoardMove move)
{
    const Handle<BoardPiece> prey = move.prey;
    prey->object().SetActive(true);
    co_await Start(PopBack(prey));
    prey->transform().SetLocalScale(Vec3(1.0F));
    AddUnlessHeld(*move.boardContainer, prey);
    prey->object().SetActive(true);

    // The prey's own state comes first, so that a save which the inventory sets off cannot lose the item for good.
    if (auto* spawner = prey->GetComponent<BoardPieceItemSpawner>()) {
        // Null when there is nothing to take back, and the inventory is then left alone.
        if (const Item* spoils = spawner->TakeBack()) {
            boardItemSystem->RemoveInventoryItem(spoils, 1);
        }
    }
    // Separate from the spawner above: here the prey is itself the item that was picked up, so it
    // must become pickable again as well as leave the inventory.
    if (auto* item = prey->GetComponent<BoardPieceItem>()) {
        item->ResetPickedState();
        boardItemSystem->RemoveInventoryItem(item->GetItem(), 1);
    }
    boardItemSystem->RefresCounters();
}

}  // namespace VEXO::Castellune
