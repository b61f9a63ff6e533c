#include "shell/views/View.h"

#include "engine/animation/Animator.h"
#include "engine/reflection/TypeBuilder.h"

namespace VEXO {

void View::Describe(TypeBuilder<View>& type)
{
    type.Base<Component>()
        .Field("visible", &View::visible)
        .Field("animator", &View::animator)
        .Field("excludeViews", &View::excludeViews)
        .Field("includeViews", &View::includeViews)
        .Property("Visible", &View::Visible, &View::SetVisibleSilently)
        .Method("SetVisible", &View::SetVisible)
        .Method("AnimateVisible", &View::AnimateVisible);
}

void View::SetVisible(bool value)
{
    SetVisibleSilently(value);
    (value ? onVisible : onInvisible).Raise();
}

void View::SetVisibleSilently(bool value)
{
    visible = value;
    OnSetVisible(value);
}

void View::AnimateVisible(bool value)
{
    visible = value;
    (value ? onAnimateVisible : onAnimateInvisible).Raise();
    OnAnimateVisible(value);
}

Routine View::AnimateVisibleAsync(bool value)
{
    AnimateVisible(value);
    if (animator) {
        co_await EndOfFrame{};  // Only then has the machine entered the state whose length is wanted.
        co_await Seconds(animator->CurrentState().length);
    }
}

void View::OnStart()
{
    AnimateVisible(visible);
}

void View::OnSetVisible(bool value)
{
    object().SetActive(value);
    PassOn(&View::SetVisible, value);
}

void View::OnAnimateVisible(bool value)
{
    if (!animator) {
        OnSetVisible(value);
        return;
    }
    animator->SetBool("visible", value);
    PassOn(&View::AnimateVisible, value);
}

void View::PassOn(void (View::*change)(bool), bool value)
{
    for (const auto& view : excludeViews) {
        (*view.*change)(!value);
    }
    for (const auto& view : includeViews) {
        (*view.*change)(value);
    }
}

void ViewSystem::Describe(TypeBuilder<ViewSystem>& type)
{
    type.Base<Component>();
}

}  // namespace VEXO
