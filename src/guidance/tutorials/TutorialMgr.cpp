/*
 * Runs the phases of one lesson in a routine of its own and lends it the hand. `currentTuto`
 * serves as the lock: a launch sets it, and either the end of the last phase or an abort clears
 * it.
 */
#include "guidance/tutorials/TutorialMgr.h"

#include "engine/reflection/TypeBuilder.h"
#include "guidance/tutorials/TutoHand.h"

namespace VEXO::Castellune::Tutorial {

void TutorialMgr::Describe(TypeBuilder<TutorialMgr>& type)
{
    type.Base<Component>()
        .Inject(&TutorialMgr::context)
        .Field("handTuto", &TutorialMgr::handTuto)
        .Property("CurrentTuto", &TutorialMgr::CurrentTuto);
}

void TutorialMgr::LaunchTuto(TutorialBase* tuto)
{
    if (currentTuto) {
        return;
    }
    currentTuto = tuto;
    currentTuto->handTuto = handTuto;
    // A chunk may bind services that this scene lacks; the lesson has had those since it was loaded.
    context->InjectAvailable(*currentTuto);
    handTuto->Hide();
    Start(LaunchTuto_LL(tuto));
}

void TutorialMgr::AbortTuto(TutorialBase* tuto)
{
    // The first test also stops a null `tuto` from matching an empty `currentTuto` and being
    // called below.
    if (!currentTuto || currentTuto != tuto) {
        return;
    }
    // Stopped before `Cancel`, so that no phase goes on using the hand after it is returned.
    StopAllRoutines();
    tuto->Cancel();
    TakeHandBack();
    currentTuto = nullptr;
}

void TutorialMgr::TakeHandBack()
{
    handTuto->Hide();
    handTuto->object().SetParent(&object());
    handTuto->transform().SetLocalScale(Vec3(1.0F));
}

Routine TutorialMgr::LaunchTuto_LL(Handle<TutorialBase> tuto)
{
    co_await tuto->SetupTuto();
    co_await tuto->StartTuto();
    co_await tuto->UpdateTuto();
    // Nothing here takes the hand back after a normal end, so a lesson that gave it another parent
    // must return it in this phase.
    co_await tuto->EndTuto();
    currentTuto = nullptr;
}

void TutorialInstaller::Describe(TypeBuilder<TutorialInstaller>& type)
{
    type.Base<Installer>().Field("tutorialMgr", &TutorialInstaller::service);
}

}  // namespace VEXO::Castellune::Tutorial
