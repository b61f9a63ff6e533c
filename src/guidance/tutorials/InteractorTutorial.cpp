/*
 * Ties a lesson to a sensor on the board: entering it launches the lesson if `LaunchTuto` finds it
 * due, and leaving it aborts the lesson when `cancelOnExitSensor` is set.
 */
#include "guidance/tutorials/InteractorTutorial.h"

#include "engine/reflection/TypeBuilder.h"
#include "guidance/tutorials/TutorialMgr.h"

namespace VEXO::Castellune {

void InteractorTutorial::Describe(TypeBuilder<InteractorTutorial>& type)
{
    type.Base<BoardPieceInteractor>()
        .Inject(&InteractorTutorial::tutorialMgr)
        .Field("tutorial", &InteractorTutorial::tutorial)
        .Field("cancelOnExitSensor", &InteractorTutorial::cancelOnExitSensor);
}

Routine InteractorTutorial::OnEnter(Handle<BoardPiece>, Handle<Board>)
{
    co_await NextFrame{};
}

Routine InteractorTutorial::OnEnterSensor(Handle<BoardPiece>, Handle<Board>)
{
    if (LaunchTuto()) {
        tutorialMgr->LaunchTuto(tutorial);
    }
    co_await NextFrame{};
}

Routine InteractorTutorial::OnExitSensor(Handle<BoardPiece>, Handle<Board>)
{
    Log::Info("OUT Tuto");
    if (cancelOnExitSensor) {
        // Has no effect if the lesson never started, as the manager ignores an abort for any but
        // its current lesson.
        tutorialMgr->AbortTuto(tutorial);
    }
    co_await NextFrame{};
}

bool InteractorTutorial::LaunchTuto()
{
    // A completed lesson is turned away before its conditions are looked at.
    return !tutorial->IsComplete() && tutorial->ConditionsAreInPlace();
}

}  // namespace VEXO::Castellune
