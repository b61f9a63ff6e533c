/*
 * Turns a click on the button into one scene load, and lets the button react only while the view
 * is shown.
 */
#include "ui/flow/HomeButtonView.h"

#include "engine/reflection/TypeBuilder.h"
#include "engine/ui/Button.h"
#include "shell/scenes/SceneLoader.h"

namespace VEXO::Castellune {

void HomeButtonView::Describe(TypeBuilder<HomeButtonView>& type)
{
    type.Base<View>().Field("button", &HomeButtonView::button).Field("sceneLoader", &HomeButtonView::sceneLoader);
}

void HomeButtonView::OnStart()
{
    View::OnStart();
    button->onClick.Add(this, &HomeButtonView::OnClick);
}

void HomeButtonView::OnSetVisible(bool value)
{
    View::OnSetVisible(value);
    button->SetInteractable(value);
}

void HomeButtonView::OnAnimateVisible(bool value)
{
    View::OnAnimateVisible(value);
    // Both ways of changing visibility set this, so that a hidden button takes no clicks however
    // it was hidden.
    button->SetInteractable(value);
}

void HomeButtonView::OnClick()
{
    // Removed before the load begins, so that a second click cannot start another.
    button->onClick.Remove(this);
    sceneLoader->LoadSceneAsync().UnloadNonActiveBeforeLoad(true);
}

}  // namespace VEXO::Castellune
