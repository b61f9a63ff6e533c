#pragma once

#include <vector>

#include "shell/views/View.h"

namespace engine {
class Button;
class Toggle;
}  // namespace engine

namespace VEXO {

class DebuggerMenu;
class DebugSystem;

/// The overlay that holds the debug pages. Its object must be active in content; it hides itself when it is created.
class DebugModeMenu final : public View {
public:
    static void Describe(TypeBuilder<DebugModeMenu>& type);

    /// Shows it at once, or hides it through its animation.
    void SetActive(bool active);
    Routine AnimateVisibleAsync(bool shown) override;

    /// Pages are listed by falling priority, and among equals in the order in which they came.
    void Add(DebuggerMenu& page);
    /// The caller destroys the page.
    void Remove(DebuggerMenu& page);

    void OnCloseClicked() { onClose.Raise(); }
    void OnAdvancedModeToggle(bool value) { onAdvancedModeToggle.Raise(value); }
    void RefreshAdvancedModeToggle();
    void RefreshSiblingIndex();

    Event<> onClose;
    Event<bool> onAdvancedModeToggle;

private:
    void OnCreated() override;
    void OnEnabled() override { RefreshAdvancedModeToggle(); }
    void OnStart() override;
    void OnDestroyed() override;

    Handle<DebugSystem> debugSystem;
    Handle<Transform> debugMenuContainer;
    Handle<Button> closeButton;
    Handle<Toggle> advancedModeToggle;
    std::vector<Handle<DebuggerMenu>> debugMenus;
    bool isRegistered = false;
};

}  // namespace VEXO
