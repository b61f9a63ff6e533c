/*
 * Looks at the selected profile every frame, and switches the debug system on or off when the name
 * differs from the last one seen.
 */
#include "services/debug/ProfileSwitcherDebugger.h"

#include "engine/base/Text.h"
#include "engine/reflection/TypeBuilder.h"
#include "shell/debug/DebugSystem.h"
#include "shell/profiles/ProfileManager.h"

namespace VEXO::Castellune {

void ProfileSwitcherDebugger::Describe(TypeBuilder<ProfileSwitcherDebugger>& type)
{
    type.Base<Debugger>()
        .Inject(&ProfileSwitcherDebugger::profileManager)
        .Field("debuggerProfileName", &ProfileSwitcherDebugger::debuggerProfileName);
}

void ProfileSwitcherDebugger::OnUpdate()
{
    const Profile* profile = profileManager->SelectedProfile();
    // The cache starts without a value, so the first profile always counts as a change. While no
    // profile is selected, the last setting stays.
    if (profile != nullptr && profile->Name() != cachedProfileName) {
        cachedProfileName = profile->Name();
        debugSystem->SetEnabled(ToLower(profile->Name()) == ToLower(debuggerProfileName));
    }
}

}  // namespace VEXO::Castellune
