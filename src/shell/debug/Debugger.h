// How a scene adds a page to the debug menu.
#pragma once

#include "core/Engine.h"

namespace VEXO {

class DebugSystem;

/// The base of every debug page. A page is injected from the scene of the debugger that names it.
class DebuggerMenu : public Component {
public:
    static void Describe(TypeBuilder<DebuggerMenu>& type);

    /// Higher ones are listed first.
    int DisplayPriority() const { return displayPriority; }

    /// For the page's own use.
    Event<> onClose;

private:
    int displayPriority = 0;
};

/// Names one page, which exists while this component and the debug system are both enabled.
class Debugger : public Component {
public:
    static void Describe(TypeBuilder<Debugger>& type);

    const Handle<DebuggerMenu>& DebugMenuPrefab() const { return debugMenuPrefab; }
    /// Whether the page exists in advanced mode only.
    bool AdvancedMode() const { return advancedMode; }

    virtual void OnAdvancedModeSwitch(bool /*enabled*/) {}

protected:
    void OnEnabled() override;
    void OnDisabled() override;

    Handle<DebugSystem> debugSystem;

private:
    Handle<DebuggerMenu> debugMenuPrefab;
    bool advancedMode = false;
};

}  // namespace VEXO
