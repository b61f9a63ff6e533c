// The debug mode: a menu of pages for testers, gathered from the debuggers of all loaded scenes.
#pragma once

#include <map>
#include <vector>

#include "core/injection/ServiceInstaller.h"
#include "engine/input/Key.h"

namespace VEXO {

class Debugger;
class DebuggerMenu;
class DebugModeLauncher;
class DebugModeMenu;
class LogConsole;

/// Its enabled state is the master switch: while it is off there are no pages, no launchers and no shortcuts.
class DebugSystem final : public Component {
public:
    struct Settings : Object {
        static void Describe(TypeBuilder<Settings>& type);

        bool enabledOnStart = true;
        bool advancedModeEnabled = true;
        bool advancedModeOnStart = true;
        /// The menu opens after so many taps with exactly so many fingers, each within the interval of the last.
        bool debugModeLaunchOnTapEnabled = true;
        int debugModeLaunchOnTapCount = 3;
        int debugModeLaunchOnTapTouchCount = 3;
        float debugModeLaunchOnTapInterval = 0.5F;
        /// The menu opens while these three keys are held.
        bool debugModeLaunchKeyEnabled = true;
        Key debugModeLaunchKey = Key::D;
        Key debugModeLaunchKeyModifier = Key::LeftControl;
        Key debugModeLaunchKeyModifier2 = Key::LeftShift;
    };

    static void Describe(TypeBuilder<DebugSystem>& type);

    const Settings& DebugSettings() const { return *settings; }
    bool AdvancedDebug() const { return advancedDebug; }
    void SetAdvancedDebug(bool value);
    void SetAdvancedMode(bool advancedMode) { SetAdvancedDebug(advancedMode); }

    /// These three do nothing while no menu is registered.
    void OpenDebugMode() { SetDebugMode(true); }
    void CloseDebugMode() { SetDebugMode(false); }
    void SetDebugMode(bool debugMode);
    void ActiveConsoleShakeForDisplay(bool value);

    /// Builds or tears down the debugger's page.
    void SetActive(Debugger& debugger, bool active);

    /// Debuggers, the menu and launchers call these themselves.
    void Add(Debugger& debugger);
    void Remove(Debugger& debugger);
    /// There is one menu; misuse throws `InvalidOperationError`.
    void Add(DebugModeMenu* menu);
    void Remove(DebugModeMenu* menu);
    void Add(DebugModeLauncher& launcher);
    void Remove(DebugModeLauncher& launcher);

private:
    void OnEnabled() override { SwitchAll(true); }
    void OnStart() override;
    void OnUpdate() override;
    void OnDisabled() override { SwitchAll(false); }
    void OnDestroyed() override;

    void SwitchAll(bool on);
    void SwitchPages(bool on);
    void BuildPage(Debugger& debugger);
    void TearDownPage(Debugger& debugger);
    void CountTap();

    Handle<Settings> settings;
    Handle<LogConsole> consoleDisplay;
    bool advancedDebug = false;
    std::vector<Handle<Debugger>> debuggers;
    std::map<Handle<Debugger>, Handle<DebuggerMenu>> debuggerMenuMap;
    std::vector<Handle<DebugModeLauncher>> debugModeLaunchers;
    Handle<DebugModeMenu> debugModeMenu;
    int tapCount = 0;
    float tapTime = 0.0F;
};

class DebugSystemInstaller final : public ServiceInstaller<DebugSystem> {
public:
    static void Describe(TypeBuilder<DebugSystemInstaller>& type);
};

}  // namespace VEXO
