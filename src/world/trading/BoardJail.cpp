/*
 * Adds a captive's figure to a door, and hands the captive over once the door's own trade is done.
 * The figure is built at creation from the prisonner kind, and its animator then shows the mood as
 * trades fail or succeed. When IsTradeMutiplicable is false, at the start or after a load, the
 * figure is hidden; a load also takes the jail's piece off the board.
 */
#include "world/trading/BoardJail.h"

#include <algorithm>

#include "board/model/Board.h"
#include "board/pieces/BoardPiece.h"
#include "engine/content/Resources.h"
#include "engine/objects/Instantiate.h"
#include "engine/reflection/TypeBuilder.h"
#include "presentation/animators/ChessPieceAnimator.h"
#include "presentation/skins/ChessTeamSkiner.h"
#include "world/outfits/BoardPieceOutfitter.h"
#include "world/pickups/BoardPieceItem.h"
#include "world/pickups/BoardPieceItemSystem.h"

namespace VEXO::Castellune {

void BoardJail::Describe(TypeBuilder<BoardJail>& type)
{
    type.Base<BoardDoor>()
        .Field("prisonnerRoot", &BoardJail::prisonnerRoot)
        .Field("pieceItem", &BoardJail::pieceItem)
        .Field("prisonner", &BoardJail::prisonner)
        .Field("skinner", &BoardJail::skinner);
}

void BoardJail::OnCreated()
{
    const auto figureTemplate = GetResources().Load<SceneObject>(ChessUtils::GetRendererTemplateName(prisonner));
    SceneObject& figure = Instantiate(figureTemplate, &prisonnerRoot->object());
    figure.transform().SetLocalScale(Vec3(1.0F));
    figure.transform().SetLocalPosition(Vec3(0.0F));
    // Must be found before BoardDoor::OnCreated runs, because that calls CheckDependencies, which
    // here demands this animator.
    prisonnerAnimator = figure.GetComponentInChildren<ChessPieceAnimator>();

    object().AddComponent<BoardPieceOutfitter>().SetAutoRefresh(true);
    pieceItem->SetPicked(true);  // Only the trade hands the captive over, not a step on the cell.
    BoardDoor::OnCreated();
}

void BoardJail::OnStart()
{
    if (!IsTradeMutiplicable()) {
        prisonnerAnimator->object().SetActive(false);
    } else if (prisonnerAnimator->object().IsActiveInHierarchy()) {
        prisonnerAnimator->SetSad(true);
    }
}

Routine BoardJail::Trade()
{
    prisonnerAnimator->SetSad(false);
    // The captive joins the goods before the door's trade starts. Looking first keeps a repeated
    // call, or goods that already list the item, from adding a second entry.
    if (std::ranges::find(sells, pieceItem->GetItem(), &TradeOutput::item) == sells.end()) {
        sells.push_back({pieceItem->GetItem(), 1});
    }
    co_await BoardDoor::Trade();
    prisonnerAnimator->SetHappy(true);
    // Awaited, so the trade is not over until the pick-up has ended.
    co_await boardPieceItemSystem->Start(boardPieceItemSystem->PickUp(pieceItem, false, false));
}

Routine BoardJail::TradeFailure()
{
    // Happy is cleared before sad is set, so the two moods are not asked for together.
    prisonnerAnimator->SetHappy(false);
    prisonnerAnimator->SetSad(true);
    co_await BoardDoor::TradeFailure();
    co_await NextFrame{};
}

void BoardJail::CheckDependencies()
{
    RequireLink(prisonnerAnimator, "prisonner not found in ", *this);
}

void BoardJail::RefreshDependencies()
{
    FillFromChildren(prisonnerAnimator, *this);
}

void BoardJail::OnAfterLoad()
{
    if (IsTradeMutiplicable()) {
        return;
    }
    // The figure exists only after OnCreated. If a load comes earlier, OnStart hides it by the
    // same test.
    if (prisonnerAnimator) {
        prisonnerAnimator->object().SetActive(false);
    }
    auto* board = GetComponentInParent<Board>();
    auto* ownPiece = GetComponentInParent<BoardPiece>();
    // Asking the board first makes a second load harmless, when the piece has already been
    // removed.
    if (board != nullptr && board->ContainsPiece(ownPiece)) {
        board->RemovePiece(ownPiece);
    }
}

}  // namespace VEXO::Castellune
