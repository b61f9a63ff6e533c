#pragma once

#include "board/Fwd.h"
#include "ui/tray/ChessPieceMenuView.h"

namespace VEXO::Castellune {

class BoardPieceSwitcher;

/// While enabled, a press on an entry of the tray turns the hero into that piece.
class ChessPieceMenuSwitchController final : public IChessPieceMenuViewController {
public:
    ChessPieceMenuSwitchController(BoardPieceSwitcher* switcher, ChessPieceMenuView* chessPieceMenu);
    ChessPieceMenuSwitchController(const ChessPieceMenuSwitchController&) = delete;
    ChessPieceMenuSwitchController& operator=(const ChessPieceMenuSwitchController&) = delete;
    ~ChessPieceMenuSwitchController() override;

    bool Enabled() const { return enabled; }
    void Enable(bool value);

    void OnPointerDown(ChessPieceView& entry, Vec3 position) override;
    void OnBeginDrag(ChessPieceView& /*entry*/, Vec3 /*position*/) override {}
    void OnEndDrag(ChessPieceView& /*entry*/, Vec3 /*position*/) override {}
    void OnDrag(ChessPieceView& /*entry*/, Vec3 /*position*/) override {}

private:
    Handle<BoardPieceSwitcher> switcher;
    Handle<ChessPieceMenuView> chessPieceMenu;
    bool enabled = false;
    Task feedback;
    /// The piece that the last press made happy.
    Handle<BoardPiece> currentPiece;
};

}  // namespace VEXO::Castellune
