/*
 * Exposes switches that show or hide single entries of the piece tray, next to a debugger page
 * that holds only links. Each toggle passes a one-letter piece id to `SetPieceUIstate`, which does
 * the work for all six.
 */
#include "services/debug/ChessPieceDebugMenu.h"

#include "engine/reflection/TypeBuilder.h"
#include "ui/tray/ChessPieceMenuView.h"
#include "world/items/ChessPiece.h"

namespace VEXO::Castellune {

void ChessPieceIncrementer::Describe(TypeBuilder<ChessPieceIncrementer>& type)
{
    type.Base<Component>();
}

void ChessPieceDebugMenu::Describe(TypeBuilder<ChessPieceDebugMenu>& type)
{
    type.Base<DebuggerMenu>()
        .Field("chessPieces", &ChessPieceDebugMenu::chessPieces)
        .Field("incrementerPrefab", &ChessPieceDebugMenu::incrementerPrefab)
        .Field("incrementerContainer", &ChessPieceDebugMenu::incrementerContainer);
}

void DebugPanel::Describe(TypeBuilder<DebugPanel>& type)
{
    // The tray's view is injected, so it has no field to link and must be bound in the container.
    type.Base<Component>()
        .Inject(&DebugPanel::pieceSwitcherUI)
        .Method("TogglePawn", &DebugPanel::TogglePawn)
        .Method("ToggleRook", &DebugPanel::ToggleRook)
        .Method("ToggleBishop", &DebugPanel::ToggleBishop)
        .Method("ToggleKnight", &DebugPanel::ToggleKnight)
        .Method("ToggleKing", &DebugPanel::ToggleKing)
        .Method("ToggleQueen", &DebugPanel::ToggleQueen);
}

void DebugPanel::SetPieceUIstate(bool isOn, const std::string& id)
{
    // Only the entry's object is switched: `ToggleKnight(false)` looks up "n" and hides that
    // entry, without touching how many knights are owned.
    Handle(pieceSwitcherUI->GetChessPieceView(id))->object().SetActive(isOn);
}

}  // namespace VEXO::Castellune
