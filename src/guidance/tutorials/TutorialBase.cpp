/*
 * Gives lessons their one-frame default phases and the means to cut a gesture short.
 * `UpdateIterator` drives a step by hand and asks the lesson's `Continue` between its waits, and
 * `Pause` does the same to a wait in real time.
 */
#include "guidance/tutorials/TutorialBase.h"

#include "engine/reflection/TypeBuilder.h"
#include "engine/runtime/Time.h"
#include "guidance/tutorials/TutoHand.h"
#include "guidance/tutorials/TutorialMgr.h"

namespace VEXO::Castellune::Tutorial {

namespace {

constexpr float DismissDuration = 0.25F;

}  // namespace

void TutorialBase::Describe(TypeBuilder<TutorialBase>& type)
{
    type.Base<Component>().Inject(&TutorialBase::tutorialMgr).Field("isComplete", &TutorialBase::isComplete);
}

Routine TutorialBase::SetupTuto()
{
    co_await NextFrame{};
}

Routine TutorialBase::StartTuto()
{
    co_await NextFrame{};
}

Routine TutorialBase::UpdateTuto()
{
    co_await NextFrame{};
}

Routine TutorialBase::EndTuto()
{
    co_await NextFrame{};
}

void TutorialBase::OnDestroyed()
{
    // The manager and its hand outlive the chunk.
    if (tutorialMgr && tutorialMgr->IsActiveAndEnabled()) {
        // Keeps the manager from running the phases of a lesson that is gone.
        tutorialMgr->AbortTuto(this);
    }
}

void GestureTutorial::Describe(TypeBuilder<GestureTutorial>& type)
{
    type.Base<TutorialBase>().Field("waitForClickDuration", &GestureTutorial::waitForClickDuration);
}

Routine GestureTutorial::UpdateIterator(Routine iterator)
{
    while (iterator.Step()) {
        // Asked after the step has advanced, so its work up to the first wait is done even if the
        // child has already finished. The step is then dropped where it stands, with the hand's
        // scale and position left as they were.
        if (!Continue()) {
            co_await handTuto->Show(false, DismissDuration);
            co_return;
        }
        co_yield iterator.Current();
    }
}

Routine GestureTutorial::WaitForSecond(float second)
{
    const float start = Time::Real();
    // A wait of 0 returns without giving up a frame.
    while (Time::Real() - start < second) {
        co_await NextFrame{};
    }
}

}  // namespace VEXO::Castellune::Tutorial
