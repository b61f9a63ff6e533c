/*
 * Ties a debugger's page to its enabled state: enabling registers it with the debug system, and
 * disabling removes it and its page.
 */
#include "shell/debug/Debugger.h"

#include "engine/reflection/TypeBuilder.h"
#include "shell/debug/DebugSystem.h"

namespace VEXO {

void DebuggerMenu::Describe(TypeBuilder<DebuggerMenu>& type)
{
    type.Base<Component>().Field("displayPriority", &DebuggerMenu::displayPriority);
}

void Debugger::Describe(TypeBuilder<Debugger>& type)
{
    type.Base<Component>()
        .InjectOptional(&Debugger::debugSystem)
        .Field("debugMenuPrefab", &Debugger::debugMenuPrefab)
        .Field("advancedMode", &Debugger::advancedMode);
}

// A subclass that overrides this or OnDisabled must call the base, or its page is not registered
// or removed.
void Debugger::OnEnabled()
{
    if (debugSystem) {
        debugSystem->Add(*this);
    }
}

void Debugger::OnDisabled()
{
    if (debugSystem) {
        debugSystem->Remove(*this);
    }
}

}  // namespace VEXO
