/*
 * Puts enemies back at their last confirmed position after a load. An enemy joins the injected
 * registry when enabled and leaves it only when destroyed, so one that is merely disabled stays
 * registered. The registry can confirm the current positions of all its enemies in one pass.
 */
#include "board/pieces/BoardPieceEnnemis.h"

#include "board/model/Board.h"
#include "board/pieces/BoardPiece.h"
#include "engine/reflection/TypeBuilder.h"

namespace VEXO::Castellune {

void BoardPieceEnnemis::Describe(TypeBuilder<BoardPieceEnnemis>& type)
{
    type.Base<Component>()
        .Inject(&BoardPieceEnnemis::ennmisSystem)
        .Field("refreshPosition", &BoardPieceEnnemis::refreshPosition);
    DescribeFields(type);
}

void BoardPieceEnnemis::SetValidatedPosition(Vec3 position)
{
    validatedPosition = position;
    refreshPosition = true;
}

void BoardPieceEnnemis::OnEnabled()
{
    ennmisSystem->Register(*this);
}

void BoardPieceEnnemis::OnDestroyed()
{
    // The registry may already be gone when a whole scene is torn down.
    if (ennmisSystem) {
        ennmisSystem->Unregister(*this);
    }
}

void BoardPieceEnnemis::OnAfterLoad()
{
    // Leaves the enemy where it is as long as its original position has not been set.
    if (!originalPositionInitialized) {
        return;
    }
    transform().SetPosition(validatedPosition);
    Board* board = Settle();
    // An inactive enemy is moved but not put on the board, and a piece that is already there is
    // not added again.
    if (board != nullptr && object().IsActiveSelf() && !board->ContainsPiece(boardPiece)) {
        board->AddPiece(boardPiece);
    }
}

void BoardPieceEnnemisSystem::Describe(TypeBuilder<BoardPieceEnnemisSystem>& type)
{
    type.Base<Component>();
}

void BoardPieceEnnemisSystem::Register(BoardPieceEnnemis& enemy)
{
    // An enemy registers each time it is enabled, so repeats must be harmless.
    if (std::ranges::count(ennemis, Handle(&enemy)) == 0) {
        ennemis.emplace_back(&enemy);
    }
}

void BoardPieceEnnemisSystem::Unregister(BoardPieceEnnemis& enemy)
{
    std::erase(ennemis, Handle(&enemy));
}

void BoardPieceEnnemisSystem::RefreshEnnemisPositions()
{
    for (const Handle<BoardPieceEnnemis>& enemy : ennemis) {
        enemy->SetValidatedPosition(enemy->transform().Position());
    }
}

void BoardPieceEnnemisSystemInstaller::Describe(TypeBuilder<BoardPieceEnnemisSystemInstaller>& type)
{
    type.Base<Installer>().Field("ennemisSystem", &BoardPieceEnnemisSystemInstaller::service);
}

}  // namespace VEXO::Castellune
