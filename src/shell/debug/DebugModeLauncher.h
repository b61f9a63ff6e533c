#pragma once

#include "core/Engine.h"

namespace engine {
class Button;
}

namespace VEXO {

class DebugSystem;

/// A button that opens the debug menu. It is on show only while the debug system is enabled.
class DebugModeLauncher final : public Component {
public:
    static void Describe(TypeBuilder<DebugModeLauncher>& type);

    void OnLaunch() { onLaunch.Raise(); }

    Event<> onLaunch;

private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;

    Handle<DebugSystem> debugSystem;
    Handle<Button> button;
};

}  // namespace VEXO
