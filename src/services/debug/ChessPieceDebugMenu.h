// Debug aids for the tray of chess pieces.
#pragma once

#include <string>
#include <vector>

#include "shell/debug/Debugger.h"

namespace VEXO::Castellune {

class ChessPiece;
class ChessPieceMenuView;

/// Marks a line of the `ChessPieceDebugMenu`.
class ChessPieceIncrementer final : public Component {
public:
    static void Describe(TypeBuilder<ChessPieceIncrementer>& type);
};

/// It makes no lines of its own: the inventory page is the one that changes how many pieces are owned.
class ChessPieceDebugMenu final : public DebuggerMenu {
public:
    static void Describe(TypeBuilder<ChessPieceDebugMenu>& type);

private:
    std::vector<Asset<ChessPiece>> chessPieces;
    Handle<ChessPieceIncrementer> incrementerPrefab;
    Handle<Transform> incrementerContainer;
};

/// Switches the tray's entries on and off, whatever the inventory holds.
class DebugPanel final : public Component {
public:
    static void Describe(TypeBuilder<DebugPanel>& type);

    void TogglePawn(bool isOn) { SetPieceUIstate(isOn, "p"); }
    void ToggleRook(bool isOn) { SetPieceUIstate(isOn, "r"); }
    void ToggleBishop(bool isOn) { SetPieceUIstate(isOn, "b"); }
    void ToggleKnight(bool isOn) { SetPieceUIstate(isOn, "n"); }
    void ToggleKing(bool isOn) { SetPieceUIstate(isOn, "k"); }
    void ToggleQueen(bool isOn) { SetPieceUIstate(isOn, "q"); }
    void SetPieceUIstate(bool isOn, const std::string& id);

private:
    Handle<ChessPieceMenuView> pieceSwitcherUI;
};

}  // namespace VEXO::Castellune
