/*
 * Registers a debug mode with the debug system for the object's whole life, but listens to its
 * button only while enabled.
 */
#include "shell/debug/DebugModeLauncher.h"

#include "engine/reflection/TypeBuilder.h"
#include "engine/ui/Button.h"
#include "shell/debug/DebugSystem.h"

namespace VEXO {

void DebugModeLauncher::Describe(TypeBuilder<DebugModeLauncher>& type)
{
    type.Base<Component>().Inject(&DebugModeLauncher::debugSystem).Field("button", &DebugModeLauncher::button);
}

void DebugModeLauncher::OnCreated()
{
    debugSystem->Add(*this);
}

void DebugModeLauncher::OnEnabled()
{
    button->onClick.Add(this, &DebugModeLauncher::OnLaunch);
}

void DebugModeLauncher::OnDisabled()
{
    // The button may already be gone when the scene is torn down, hence the check.
    if (button) {
        button->onClick.Remove(this);
    }
}

void DebugModeLauncher::OnDestroyed()
{
    // The same applies to the debug system, which can be destroyed before this object.
    if (debugSystem) {
        debugSystem->Remove(*this);
    }
}

}  // namespace VEXO
