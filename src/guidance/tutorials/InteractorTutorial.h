// Launches a lesson when the hero walks into its sensor.
#pragma once

#include "board/interactors/BoardPieceInteractor.h"

namespace VEXO::Castellune {

namespace Tutorial {
class TutorialBase;
class TutorialMgr;
}  // namespace Tutorial

class InteractorTutorial : public BoardPieceInteractor {
public:
    static void Describe(TypeBuilder<InteractorTutorial>& type);

    Routine OnEnter(Handle<BoardPiece> piece, Handle<Board> board) override;
    Routine OnEnterSensor(Handle<BoardPiece> piece, Handle<Board> board) override;
    Routine OnExitSensor(Handle<BoardPiece> piece, Handle<Board> board) override;

protected:
    /// Whether the lesson is due.
    virtual bool LaunchTuto();

private:
    Handle<Tutorial::TutorialMgr> tutorialMgr;
    Handle<Tutorial::TutorialBase> tutorial;
    bool cancelOnExitSensor = false;
};

}  // namespace VEXO::Castellune
