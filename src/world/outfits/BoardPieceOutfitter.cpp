#include "world/outfits/BoardPieceOutfitter.h"

#include "engine/reflection/TypeBuilder.h"
#include "presentation/skins/BoardPieceSkinner.h"
#include "presentation/skins/ChessTeamSkiner.h"
#include "world/outfits/BoardPieceOutfitterSystem.h"

namespace VEXO::Castellune {

void BoardPieceOutfitter::Describe(TypeBuilder<BoardPieceOutfitter>& type)
{
    type.Base<Component>()
        .Inject(&BoardPieceOutfitter::playerPieceSystem)
        .Field("skiner", &BoardPieceOutfitter::skiner)
        .Field("autoRefresh", &BoardPieceOutfitter::autoRefresh)
        .Field("pieceIsUp", &BoardPieceOutfitter::pieceIsUp)
        .Field("useEnemySkin", &BoardPieceOutfitter::useEnemySkin);
}

void BoardPieceOutfitter::SetOutfit(Outfit* value)
{
    if (autoRefresh) {
        FillSkiner();
    }
    outfit = value;
    Dress();
}

void BoardPieceOutfitter::Refresh()
{
    FillSkiner();
    Dress();
}

void BoardPieceOutfitter::CheckDependencies()
{
    RequireLink(skiner || autoRefresh, "no skiner found in ", *this);
}

void BoardPieceOutfitter::RefreshDependencies()
{
    if (!skiner) {
        Refresh();
    }
}

void BoardPieceOutfitter::OnStart()
{
    CheckDependencies();
    playerPieceSystem->Register(*this);
}

void BoardPieceOutfitter::OnLateUpdate()
{
    if (autoRefresh) {
        RefreshDependencies();
    }
}

void BoardPieceOutfitter::OnDestroyed()
{
    if (playerPieceSystem) {
        playerPieceSystem->Unregister(*this);
    }
}

void BoardPieceOutfitter::FillSkiner()
{
    FillFromChildren(skiner, *this);
}

void BoardPieceOutfitter::Dress() const
{
    if (!skiner || !outfit) {
        return;
    }
    if (const ChessTeamSkiner* team = useEnemySkin ? outfit->EnemySkin() : outfit->Skin()) {
        team->Skin(skiner, pieceIsUp);
    }
}

}  // namespace VEXO::Castellune
