/*
 * Shows and hides the debug overlay and keeps its pages in order. On creation it hides itself and
 * registers with the debug system, which hands it pages through Add and Remove and hears the close
 * button and the advanced toggle through its events.
 */
#include "shell/debug/DebugModeMenu.h"

#include "engine/reflection/TypeBuilder.h"
#include "engine/ui/Toggle.h"
#include "shell/debug/DebugSystem.h"
#include "shell/debug/Debugger.h"

namespace VEXO {

void DebugModeMenu::Describe(TypeBuilder<DebugModeMenu>& type)
{
    type.Base<View>()
        .Inject(&DebugModeMenu::debugSystem)
        .Field("debugMenuContainer", &DebugModeMenu::debugMenuContainer)
        .Field("closeButton", &DebugModeMenu::closeButton)
        .Field("advancedModeToggle", &DebugModeMenu::advancedModeToggle);
}

void DebugModeMenu::OnCreated()
{
    object().SetActive(false);
    RefreshAdvancedModeToggle();
    // Subscribed after the first refresh, so that setting the toggle's initial state cannot reach
    // the handler.
    advancedModeToggle->onValueChanged.Add(this, &DebugModeMenu::OnAdvancedModeToggle);
    closeButton->onClick.Add(this, &DebugModeMenu::OnCloseClicked);
    debugSystem->Add(this);
    // Set only once Add has returned: Add throws for a second menu, and that menu must not call
    // Remove when it is destroyed, which would throw as well.
    isRegistered = true;
}

void DebugModeMenu::OnStart()
{
    View::OnStart();
    RefreshAdvancedModeToggle();
}

void DebugModeMenu::OnDestroyed()
{
    if (isRegistered && debugSystem) {
        debugSystem->Remove(this);
    }
}

void DebugModeMenu::SetActive(bool active)
{
    // Ends a closing still under way, which would otherwise deactivate the object after it was
    // opened again.
    StopAllRoutines();
    if (active) {
        object().SetActive(true);
        // An animator still remembers the last closing, and would keep the menu hidden.
        if (!Visible()) {
            AnimateVisible(true);
        }
    } else if (object().IsActiveInHierarchy()) {
        Start(AnimateVisibleAsync(false));
    }
}

Routine DebugModeMenu::AnimateVisibleAsync(bool shown)
{
    if (shown) {
        object().SetActive(true);
    }
    co_await View::AnimateVisibleAsync(shown);
    if (!shown) {
        object().SetActive(false);
    }
}

void DebugModeMenu::Add(DebuggerMenu& page)
{
    // Null handles go first, since the sort and the sibling refresh below dereference each one.
    std::erase(debugMenus, nullptr);
    if (std::ranges::count(debugMenus, Handle(&page)) > 0) {
        return;
    }
    page.object().SetParent(&debugMenuContainer->object());
    page.transform().SetLocalScale(Vec3(1.0F));
    debugMenus.emplace_back(&page);
    std::ranges::stable_sort(debugMenus, std::greater(), [](const auto& menu) { return menu->DisplayPriority(); });
    RefreshSiblingIndex();
}

void DebugModeMenu::Remove(DebuggerMenu& page)
{
    std::erase(debugMenus, &page);
}

void DebugModeMenu::RefreshSiblingIndex()
{
    int index = 0;
    for (const Handle<DebuggerMenu>& page : debugMenus) {
        page->object().SetSiblingIndex(index++);
    }
}

void DebugModeMenu::RefreshAdvancedModeToggle()
{
    advancedModeToggle->SetIsOn(debugSystem->AdvancedDebug());
    advancedModeToggle->object().SetActive(debugSystem->DebugSettings().advancedModeEnabled);
}

}  // namespace VEXO
