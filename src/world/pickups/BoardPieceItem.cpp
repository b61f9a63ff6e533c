#include "world/pickups/BoardPieceItem.h"

#include "board/model/Board.h"
#include "board/pieces/BoardPiece.h"
#include "engine/reflection/TypeBuilder.h"
#include "world/pickups/BoardPieceItemSystem.h"

namespace VEXO::Castellune {

void BoardPieceItem::Describe(TypeBuilder<BoardPieceItem>& type)
{
    type.Base<BoardPieceInteractor>()
        .Inject(&BoardPieceItem::itemSystem)
        .Field("item", &BoardPieceItem::item)
        .Field("picked", &BoardPieceItem::picked)
        .Property("collected", &BoardPieceItem::Picked, &BoardPieceItem::RestoreCollected);
}

void BoardPieceItem::Pick(Board* board)
{
    if (picked) {
        return;
    }
    picked = true;                      // Before the inventory changes, so that the save which that causes holds both.
    itemSystem->Start(Pick_LL(board));  // Not on this object, which the pick-up hides.
}

Routine BoardPieceItem::OnEaten(Handle<BoardPiece> piece, Handle<Board> board)
{
    co_await BoardPieceInteractor::OnEaten(piece, board);
    Pick(board);
}

Routine BoardPieceItem::OnEnter(Handle<BoardPiece> piece, Handle<Board> board)
{
    co_await BoardPieceInteractor::OnEnter(piece, board);
    Pick(board);
}

void BoardPieceItem::OnEnabled()
{
    itemSystem->Enable(*this);
}

void BoardPieceItem::OnDisabled()
{
    if (itemSystem) {
        itemSystem->Disable(*this);
    }
}

Routine BoardPieceItem::Pick_LL(Handle<Board> board)
{
    co_await itemSystem->Start(itemSystem->PickUp(this, false, true));
    Leave(board);
}

// The object's own active flag is no use to a saver: a picked coin is shown again while its animation plays.
void BoardPieceItem::RestoreCollected(bool collected)
{
    picked = collected;
    if (collected) {
        Leave(GetComponentInParent<Board>(Search::IncludeInactive));
        object().SetActive(false);
    }
}

void BoardPieceItem::Leave(Board* board)
{
    auto* piece = GetComponent<BoardPiece>();
    if (board != nullptr && board->ContainsPiece(piece)) {
        board->RemovePiece(piece);
    }
}

}  // namespace VEXO::Castellune
