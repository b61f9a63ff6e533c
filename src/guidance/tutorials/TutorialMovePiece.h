// The first lesson: the hand taps the cell two to the hero's left until the hero has moved, wherever to.
#pragma once

#include "guidance/tutorials/TutorialBase.h"

namespace VEXO::Castellune {
class BoardPiece;
class PlayerPieceSystem;
}  // namespace VEXO::Castellune

namespace VEXO::Castellune::Tutorial {

/// It launches itself.
class TutorialMovePiece final : public GestureTutorial {
public:
    static void Describe(TypeBuilder<TutorialMovePiece>& type);

    TutorialMovePiece();

    /// Completes the lesson when it answers false.
    bool Continue() override;

    Routine SetupTuto() override;
    Routine StartTuto() override;
    Routine UpdateTuto() override;
    Routine EndTuto() override;

private:
    void OnStart() override;

    Handle<PlayerPieceSystem> playerSystem;
    Handle<BoardPiece> playerPiece;
    Vec3 startPos{0.0F};
};

}  // namespace VEXO::Castellune::Tutorial
