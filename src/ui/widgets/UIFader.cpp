/*
 * Moves a canvas group's alpha and, with auto activation, switches the object on before a fade and
 * off after one that ends at zero. A fade either finds nothing to do, sets the alpha at once
 * because the object cannot be active, or starts a routine in place of the running one. The flag
 * started tells whether OnCreated has run, and activating marks a switch made from here.
 */
#include "ui/widgets/UIFader.h"

#include "engine/reflection/TypeBuilder.h"
#include "legacy/tweens/AnimationUtils.h"

namespace VEXO {

void UIFader::Describe(TypeBuilder<UIFader>& type)
{
    type.Base<Component>()
        .Field("canvasGroup", &UIFader::canvasGroup)
        .Field("duration", &UIFader::duration)
        .Field("easeIn", &UIFader::easeIn)
        .Field("easeOut", &UIFader::easeOut)
        .Field("autoActivation", &UIFader::autoActivation)
        .Field("unactiveAtStart", &UIFader::unactiveAtStart)
        .Method("Fade", static_cast<void (UIFader::*)(float)>(&UIFader::Fade));
}

void UIFader::CheckDependencies()
{
    RequireLink(canvasGroup, "no canvasGroup found in ", *this);
}

void UIFader::RefreshDependencies()
{
    FillFromChildren(canvasGroup, *this);
}

void UIFader::OnCreated()
{
    started = true;
    CheckDependencies();
    // Woken by its own fade or alpha, it must not hide again.
    if (!activating) {
        ApplyStartActivation();
    }
}

void UIFader::ApplyStartActivation()
{
    if (unactiveAtStart) {
        object().SetActive(false);
        SetAlpha(0.0F);
    }
    if (autoActivation && !object().IsActiveInHierarchy()) {
        SetAlpha(0.0F);
    }
}

void UIFader::SetObjectActive(bool active)
{
    // Holds only during the call, because switching the object on can run OnCreated inside it.
    activating = active;
    object().SetActive(active);
    activating = false;
}

void UIFader::SetAlpha(float alpha)
{
    const float before = Alpha();
    canvasGroup->SetAlpha(alpha);
    // The group's own value is compared and reported, not the argument.
    if (Alpha() == before) {
        return;
    }
    if (autoActivation) {
        SetObjectActive(Alpha() > 0.0F);
    }
    alphaChange.Raise(Alpha());
}

void UIFader::Fade(float alpha, float seconds, Ease ease)
{
    // A fade asked for before OnCreated begins from the hidden state: Fade(1) then runs from 0 to
    // 1, not from the alpha the group happened to have.
    if (!started && unactiveAtStart) {
        ApplyStartActivation();
    }
    // A running fade would carry the alpha away from where it is now wanted.
    if (Alpha() == alpha && !fading.IsRunning()) {
        return;
    }
    if (autoActivation && !object().IsActiveInHierarchy()) {
        SetObjectActive(true);
    }
    if (!object().IsActiveInHierarchy()) {
        SetAlpha(alpha);
        return;
    }
    StopAllRoutines();
    fading = Start(FadeTo(alpha, seconds, ease));
}

Routine UIFader::FadeTo(float alpha, float seconds, Ease ease)
{
    co_await AnimationUtils::Fade(canvasGroup, Alpha(), alpha, seconds, ease);
    // The target is tested, not the alpha reached, so the comparison with zero can be exact.
    if (autoActivation && alpha == 0.0F) {
        object().SetActive(false);
    }
}

}  // namespace VEXO
