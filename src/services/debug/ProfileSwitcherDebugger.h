#pragma once

#include <optional>
#include <string>

#include "shell/debug/Debugger.h"

namespace VEXO {
class ProfileManager;
}

namespace VEXO::Castellune {

/// Keeps the debug mode from children: it is usable only while the current profile has the testers' name.
class ProfileSwitcherDebugger final : public Debugger {
public:
    static void Describe(TypeBuilder<ProfileSwitcherDebugger>& type);

private:
    void OnUpdate() override;

    Handle<ProfileManager> profileManager;
    /// In any case of letters.
    std::string debuggerProfileName = "QRZB";
    std::optional<std::string> cachedProfileName;
};

}  // namespace VEXO::Castellune
