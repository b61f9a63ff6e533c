#pragma once

#include <string>

#include "shell/scenes/SceneAsyncOperation.h"

namespace engine {
class Animator;
class Text;
}  // namespace engine

namespace VEXO {

class SceneTransition;

/// The root of a transition screen, made for one load. Its animator starts with the intro, leaves on the trigger
/// "Outro", and reports both ends by calling `IntroComplete` and `OutroComplete`.
class SceneTransitioner : public Component {
public:
    enum class State { Intro, IntroComplete, Loading, Outro, OutroComplete };

    static void Describe(TypeBuilder<SceneTransitioner>& type);

    virtual Routine Intro(Asset<SceneTransition> played, std::string from, std::string to);
    /// Shows an operation's progress until it is done.
    virtual Routine Loading(SceneAsyncOperation operation);
    virtual Routine Outro();
    virtual void OutroUserConfirm();
    void IntroComplete();
    void OutroComplete();

    virtual float Progress() const { return progress; }
    void SetProgress(float value);
    const Asset<SceneTransition>& Transition() const { return transition; }
    const std::string& FromScene() const { return fromScene; }
    const std::string& ToScene() const { return toScene; }
    bool OutroUserConfirmed() const { return outroUserConfirmed; }
    State TransitionerState() const { return state; }

    Event<> onIntroComplete;
    Event<> onOutroComplete;
    Event<> onOutroConfirmation;

private:
    Handle<Animator> animator;
    /// Optional; shows the progress as a whole percentage.
    Handle<Text> progressText;
    State state = State::Intro;
    Asset<SceneTransition> transition;
    std::string fromScene;
    std::string toScene;
    bool outroUserConfirmed = false;
    float progress = 0.0F;
};

}  // namespace VEXO
