// The lessons that teach the child to change the hero into another piece: the hand flies to the tray and taps it.
#pragma once

#include "guidance/tutorials/TutorialBase.h"

namespace VEXO {
class InventorySystem;
}

namespace VEXO::Castellune {
class BoardPiece;
class ChessPiece;
class ChessPieceMenuView;
class ChessPieceView;
class PlayerPieceSystem;
}  // namespace VEXO::Castellune

namespace VEXO::Castellune::Tutorial {

class TrayTutorial : public GestureTutorial {
public:
    static void Describe(TypeBuilder<TrayTutorial>& type);

    TrayTutorial();

    /// The child owns the piece, and the hero is another.
    bool ConditionsAreInPlace() override;

    Routine SetupTuto() override;
    Routine EndTuto() override;
    void Cancel() override;

protected:
    struct Gesture {
        float fadeInDuration;
        float scale;
        float flightDuration;
    };

    BoardPiece& Hero() const;
    bool HasSwitched() const;
    Routine PointAtTrayUntilSwitched(Gesture gesture);

    Asset<ChessPiece> piece;

private:
    void ResetHand();

    Handle<InventorySystem> inventorySystem;
    Handle<PlayerPieceSystem> playerSystem;
    Handle<ChessPieceMenuView> chessPieceMenu;
    Handle<ChessPieceView> pieceView;
};

/// Complete once the hero has become the king, and has then walked up to `GoalRow`.
class TutorialKingBeach final : public TrayTutorial {
public:
    static constexpr int GoalRow = 42;

    static void Describe(TypeBuilder<TutorialKingBeach>& type);

    bool Continue() override { return !HasSwitched(); }
    /// Whether the hero has yet to reach the row. Completes the lesson when it answers false.
    bool Continue2();

    Routine UpdateTuto() override;

private:
    /// The child's chance to find out alone.
    float timeToWait = 5.0F;
};

/// Complete the moment the hero becomes the rook.
class TutorialRookBeach final : public TrayTutorial {
public:
    static void Describe(TypeBuilder<TutorialRookBeach>& type);

    bool Continue() override;

    Routine UpdateTuto() override;
};

}  // namespace VEXO::Castellune::Tutorial
