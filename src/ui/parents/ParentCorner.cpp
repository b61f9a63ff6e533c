/*
 * Runs the parents' scene from the gate to the panel and out again. Open shows the gate, waits for
 * the right code and then brings up the panel. A close of either one raises its onClose, which
 * leads to Quit, and that breaks off Open and unloads the scene through Close.
 */
#include "ui/parents/ParentCorner.h"

#include "engine/reflection/TypeBuilder.h"
#include "engine/scenes/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "ui/parents/ParentalGateView.h"
#include "ui/parents/TabView.h"

namespace VEXO::Castellune {
namespace {

constexpr float OpeningDelay = 0.2F;
constexpr float GateSeconds = 0.5F;
constexpr float SuccessPause = 0.5F;
constexpr float ClosingSeconds = 0.4F;

}  // namespace

void ParentCornerMenu::Describe(TypeBuilder<ParentCornerMenu>& type)
{
    type.Base<View>()
        .Field("tabManager", &ParentCornerMenu::tabManager)
        .Field("close", &ParentCornerMenu::close)
        .Field("outside", &ParentCornerMenu::outside)
        .Field("canvasGroup", &ParentCornerMenu::canvasGroup)
        .Property("Alpha", &ParentCornerMenu::Alpha);
}

float ParentCornerMenu::Alpha() const
{
    return canvasGroup->Alpha();
}

// Both buttons end in onClose, so the manager has one event to listen to however the panel is
// left.
void ParentCornerMenu::OnStart()
{
    View::OnStart();
    close->onClick.Add(this, &ParentCornerMenu::OnCloseClick);
    outside->onClick.Add(this, &ParentCornerMenu::OnOutsideClick);
}

void ParentCornerManager::Describe(TypeBuilder<ParentCornerManager>& type)
{
    type.Base<Component>()
        .Field("parentalGate", &ParentCornerManager::parentalGate)
        .Field("parentCorner", &ParentCornerManager::parentCorner)
        .Field("backdrop", &ParentCornerManager::backdrop)
        .Field("playOnAwake", &ParentCornerManager::playOnAwake)
        .Method("Quit", &ParentCornerManager::Quit);
}

void ParentCornerManager::OnCreated()
{
    if (playOnAwake) {
        Start(Open());
    }
}

Routine ParentCornerManager::Open()
{
    // Added before the first wait, so closing the gate at any later point ends the scene.
    parentalGate->onClose.Add(this, &ParentCornerManager::Quit);
    co_await Seconds(OpeningDelay);
    // Goes on only once the code is right. A gate that is closed never gets past here, because
    // Quit stops this routine.
    co_await parentalGate->Ask(GateSeconds);
    co_await Seconds(SuccessPause);
    parentalGate->AnimateVisible(false);
    // AnimateVisible is not awaited, so this gives the gate time to go. With the pause, the panel
    // follows 0.5 + 0.5 = 1 second after the last digit.
    co_await Seconds(GateSeconds);
    parentCorner->AnimateVisible(true);
    parentCorner->onClose.Add(this, &ParentCornerManager::Quit);
}

void ParentCornerManager::Quit()
{
    // Stops Open, which could otherwise show the panel while the scene is closing. Called again
    // during the closing, it stops Close too and starts its wait afresh.
    StopAllRoutines();
    Start(Close());
}

Routine ParentCornerManager::Close()
{
    parentCorner->AnimateVisible(false);
    if (backdrop) {
        backdrop->AnimateVisible(false);
    }
    // Leaves the fades 0.4 seconds, since unloading takes the views with it.
    co_await Seconds(ClosingSeconds);
    // Unloads the scene this object lies in, not the one below it, so the component must not be
    // used afterwards.
    GetScenes().Unload(*object().GetScene());
}

}  // namespace VEXO::Castellune
