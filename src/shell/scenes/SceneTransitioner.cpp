#include "shell/scenes/SceneTransitioner.h"

#include "engine/animation/Animator.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/ui/Text.h"
#include "shell/scenes/SceneTransition.h"

namespace VEXO {

void SceneTransitioner::Describe(TypeBuilder<SceneTransitioner>& type)
{
    type.Base<Component>()
        .Field("animator", &SceneTransitioner::animator)
        .Field("progressText", &SceneTransitioner::progressText)
        .Method("IntroComplete", &SceneTransitioner::IntroComplete)
        .Method("OutroComplete", &SceneTransitioner::OutroComplete)
        .Method("OutroUserConfirm", &SceneTransitioner::OutroUserConfirm);
}

Routine SceneTransitioner::Intro(Asset<SceneTransition> played, std::string from, std::string to)
{
    transition = played;
    fromScene = std::move(from);
    toScene = std::move(to);
    state = State::Intro;
    co_await Until([this] { return state == State::IntroComplete; });
}

Routine SceneTransitioner::Loading(SceneAsyncOperation operation)
{
    state = State::Loading;
    while (!operation.IsDone()) {
        SetProgress(operation.Progress());
        co_await NextFrame{};
    }
    SetProgress(1.0F);
    co_await NextFrame{};
}

Routine SceneTransitioner::Outro()
{
    state = State::Outro;
    if (transition->outroMode == OutroMode::UserConfirmation) {
        animator->SetTrigger("OutroUserConfirmation");
        co_await Until([this] { return outroUserConfirmed; });
    }
    co_await Seconds(transition->outroDelay);
    animator->SetTrigger("Outro");
    co_await Until([this] { return state == State::OutroComplete; });
}

void SceneTransitioner::OutroUserConfirm()
{
    outroUserConfirmed = true;
    onOutroConfirmation.Raise();
}

void SceneTransitioner::IntroComplete()
{
    state = State::IntroComplete;
    onIntroComplete.Raise();
}

void SceneTransitioner::OutroComplete()
{
    state = State::OutroComplete;
    onOutroComplete.Raise();
}

void SceneTransitioner::SetProgress(float value)
{
    constexpr float Percent = 100.0F;
    if (progressText && value != progress) {
        progressText->SetText(std::to_string(RoundToInt(value * Percent)));
    }
    progress = value;
}

}  // namespace VEXO
