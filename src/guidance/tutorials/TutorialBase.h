// The base of the lessons that teach the first gestures of the game.
#pragma once

#include "core/Engine.h"

namespace VEXO::Castellune {
class TutoHand;
}

namespace VEXO::Castellune::Tutorial {

class TutorialMgr;

/// The manager runs its four phases one after the other. A saver beside it keeps `isComplete`.
class TutorialBase : public Component {
public:
    static void Describe(TypeBuilder<TutorialBase>& type);

    bool IsComplete() const { return isComplete; }
    /// Whether an interactor may launch it now.
    virtual bool ConditionsAreInPlace() { return false; }

    /// By default each phase takes one frame.
    virtual Routine SetupTuto();
    virtual Routine StartTuto();
    virtual Routine UpdateTuto();
    virtual Routine EndTuto();
    /// In place of the remaining phases, after an abort.
    virtual void Cancel() {}

protected:
    void OnDestroyed() override;

    Handle<TutorialMgr> tutorialMgr;
    /// Lent by the manager at the launch.
    Handle<TutoHand> handTuto;
    bool isComplete = false;

private:
    friend class TutorialMgr;
};

/// A lesson that repeats the hand's gestures until the child has done what they ask.
class GestureTutorial : public TutorialBase {
public:
    static void Describe(TypeBuilder<GestureTutorial>& type);

    /// Whether the child has yet to do it.
    virtual bool Continue() = 0;

protected:
    /// Runs a step while `Continue` holds, which is asked before each of the step's waits. Once it fails, the hand
    /// fades out in place of the rest of the step.
    Routine UpdateIterator(Routine iterator);
    /// Real time, so that a paused game does not hold it up.
    Routine WaitForSecond(float second);
    /// The two together.
    Routine Pause(float second) { return UpdateIterator(WaitForSecond(second)); }

    /// The pause that ends a round of gestures.
    float waitForClickDuration = 0.0F;
};

}  // namespace VEXO::Castellune::Tutorial
