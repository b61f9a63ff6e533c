// Runs one lesson at a time, and lends it the scene's pointing hand.
#pragma once

#include "core/injection/ServiceInstaller.h"
#include "guidance/tutorials/TutorialBase.h"

namespace VEXO::Castellune::Tutorial {

class TutorialMgr final : public Component {
public:
    static void Describe(TypeBuilder<TutorialMgr>& type);

    TutorialBase* CurrentTuto() const { return currentTuto; }

    /// While another lesson runs, this one is dropped rather than queued.
    void LaunchTuto(TutorialBase* tuto);
    /// Acts only on the current lesson.
    void AbortTuto(TutorialBase* tuto);
    /// Hides the hand, and puts it back under the manager at its own size.
    void TakeHandBack();

private:
    Routine LaunchTuto_LL(Handle<TutorialBase> tuto);

    Handle<Container> context;
    Handle<TutoHand> handTuto;
    Handle<TutorialBase> currentTuto;
};

class TutorialInstaller final : public ServiceInstaller<TutorialMgr> {
public:
    static void Describe(TypeBuilder<TutorialInstaller>& type);
};

}  // namespace VEXO::Castellune::Tutorial
