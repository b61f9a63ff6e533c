/*
 * Runs the debug mode: it pairs each debugger with a page in the menu and opens the menu by taps,
 * by held keys or from a launcher. Debuggers, launchers and the single menu register in no fixed
 * order, so pages are built when a debugger arrives, when the menu arrives and when the system is
 * enabled. SetActive decides whether a debugger gets a page, and debuggerMenuMap records which
 * page belongs to which debugger. The advanced flag outlives disabling and is applied again when
 * pages are next built.
 */
#include "shell/debug/DebugSystem.h"

#include "engine/input/Input.h"
#include "engine/objects/Instantiate.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/runtime/Time.h"
#include "engine/scenes/Scene.h"
#include "shell/debug/DebugModeLauncher.h"
#include "shell/debug/DebugModeMenu.h"
#include "shell/debug/Debugger.h"
#include "shell/debug/LogConsole.h"

namespace VEXO {

void DebugSystem::Settings::Describe(TypeBuilder<Settings>& type)
{
    type.Field("enabledOnStart", &Settings::enabledOnStart)
        .Field("advancedModeEnabled", &Settings::advancedModeEnabled)
        .Field("advancedModeOnStart", &Settings::advancedModeOnStart)
        .Field("debugModeLaunchOnTapEnabled", &Settings::debugModeLaunchOnTapEnabled)
        .Field("debugModeLaunchOnTapCount", &Settings::debugModeLaunchOnTapCount)
        .Field("debugModeLaunchOnTapTouchCount", &Settings::debugModeLaunchOnTapTouchCount)
        .Field("debugModeLaunchOnTapInterval", &Settings::debugModeLaunchOnTapInterval)
        .Field("debugModeLaunchKeyEnabled", &Settings::debugModeLaunchKeyEnabled)
        .Field("debugModeLaunchKey", &Settings::debugModeLaunchKey)
        .Field("debugModeLaunchKeyModifier", &Settings::debugModeLaunchKeyModifier)
        .Field("debugModeLaunchKeyModifier2", &Settings::debugModeLaunchKeyModifier2);
}

void DebugSystem::Describe(TypeBuilder<DebugSystem>& type)
{
    type.Base<Component>()
        .Inject(&DebugSystem::settings)
        .Field("consoleDisplay", &DebugSystem::consoleDisplay)
        .Field("advancedDebug", &DebugSystem::advancedDebug)
        .Method("OpenDebugMode", &DebugSystem::OpenDebugMode)
        .Method("CloseDebugMode", &DebugSystem::CloseDebugMode)
        .Method("SetAdvancedMode", &DebugSystem::SetAdvancedMode)
        .Method("ActiveConsoleShakeForDisplay", &DebugSystem::ActiveConsoleShakeForDisplay);
}

void DebugSystem::OnStart()
{
    SetEnabled(settings->enabledOnStart);
    // While the system is off this only records the flag; SetActive reads it when the system is
    // enabled later.
    if (settings->advancedModeEnabled && settings->advancedModeOnStart) {
        SetAdvancedDebug(true);
    }
}

void DebugSystem::OnUpdate()
{
    const Input& input = GetInput();
    const std::vector<Touch>& touches = input.Touches();
    // A tap counts in the frame in which the first touch ends, and only if the number of touches
    // reported in that frame matches exactly. The test for empty protects front() when the
    // configured number is 0.
    if (settings->debugModeLaunchOnTapEnabled && std::ssize(touches) == settings->debugModeLaunchOnTapTouchCount &&
        !touches.empty() && touches.front().phase == TouchPhase::Ended) {
        CountTap();
    }
    // This tests held keys, not presses, so the request repeats in every frame while they are
    // down, and opening an open menu must stay harmless.
    if (settings->debugModeLaunchKeyEnabled && input.IsHeld(settings->debugModeLaunchKey) &&
        input.IsHeld(settings->debugModeLaunchKeyModifier) && input.IsHeld(settings->debugModeLaunchKeyModifier2)) {
        OpenDebugMode();
    }
}

void DebugSystem::CountTap()
{
    if (tapCount > 0 && Time::Now() >= tapTime + settings->debugModeLaunchOnTapInterval) {
        // The late tap does not begin a new sequence either.
        tapCount = 0;
        return;
    }
    tapTime = Time::Now();
    if (++tapCount == settings->debugModeLaunchOnTapCount) {
        tapCount = 0;
        OpenDebugMode();
    }
}

void DebugSystem::OnDestroyed()
{
    if (debugModeMenu) {
        Destroy(&debugModeMenu->object());
    }
}

void DebugSystem::SetDebugMode(bool debugMode)
{
    if (debugModeMenu) {
        debugModeMenu->SetActive(debugMode);
    }
}

void DebugSystem::ActiveConsoleShakeForDisplay(bool value)
{
    consoleDisplay->SetActive(value);
}

void DebugSystem::SetAdvancedDebug(bool value)
{
    // The exchange stores the new value even while the system is disabled. Returning on an
    // unchanged value also ends the loop in which the toggle is refreshed from this flag and
    // reports back.
    if (std::exchange(advancedDebug, value) == value || !IsEnabled()) {
        return;
    }
    // Building or destroying pages may add or remove debuggers, so the loop walks a copy, and the
    // handle test skips any that are gone by then.
    for (const Handle<Debugger>& debugger : std::vector(debuggers)) {
        if (debugger && debugger->AdvancedMode()) {
            SetActive(*debugger, value);
        }
    }
    // Here every living debugger is told, not only those whose page belongs to advanced mode.
    for (const Handle<Debugger>& debugger : std::vector(debuggers)) {
        if (debugger) {
            debugger->OnAdvancedModeSwitch(value);
        }
    }
}

void DebugSystem::SwitchAll(bool on)
{
    SwitchPages(on);
    for (const Handle<DebugModeLauncher>& launcher : std::vector(debugModeLaunchers)) {
        if (launcher) {
            launcher->object().SetActive(on);
        }
    }
}

void DebugSystem::SwitchPages(bool on)
{
    for (const Handle<Debugger>& debugger : std::vector(debuggers)) {
        if (debugger) {
            SetActive(*debugger, on);
        }
    }
}

// Tearing down ignores the mode, so a page goes even if the advanced flag changed after it was
// built. Building leaves out advanced debuggers while the flag is off.
void DebugSystem::SetActive(Debugger& debugger, bool active)
{
    if (!active) {
        TearDownPage(debugger);
        return;
    }
    if (advancedDebug || !debugger.AdvancedMode()) {
        BuildPage(debugger);
    }
    // A debugger that joins while advanced mode is already on has missed the switch, so it is told
    // now.
    if (advancedDebug) {
        debugger.OnAdvancedModeSwitch(true);
    }
}

void DebugSystem::BuildPage(Debugger& debugger)
{
    // Without a menu nothing is built; Add for the menu makes up for it later. The map test keeps
    // a repeated call from making a second page.
    if (!debugger.DebugMenuPrefab() || !debugModeMenu || debuggerMenuMap.contains(&debugger)) {
        return;
    }
    Container& container = debugger.object().GetScene()->GetContainer();
    DebuggerMenu& page = Instantiate(debugger.DebugMenuPrefab(), nullptr, &container);
    debuggerMenuMap[&debugger] = &page;
    debugModeMenu->Add(page);
}

void DebugSystem::TearDownPage(Debugger& debugger)
{
    // Extracting removes the entry before the page is destroyed, so a second call finds nothing.
    // The mapped handle is null if the page has already gone.
    const auto entry = debuggerMenuMap.extract(&debugger);
    if (entry.empty() || !entry.mapped()) {
        return;
    }
    if (debugModeMenu) {
        debugModeMenu->Remove(*entry.mapped());
    }
    Destroy(&entry.mapped()->object());
}

void DebugSystem::Add(Debugger& debugger)
{
    debuggers.emplace_back(&debugger);
    if (IsEnabled()) {
        SetActive(debugger, true);
    }
}

void DebugSystem::Remove(Debugger& debugger)
{
    // The page is found through the map, not this list, so it can still be torn down after the
    // erase.
    std::erase(debuggers, &debugger);
    SetActive(debugger, false);
}

void DebugSystem::Add(DebugModeMenu* menu)
{
    if (debugModeMenu) {
        throw InvalidOperationError("A debug system menu has already been registered");
    }
    if (menu == nullptr || !menu->IsAlive()) {
        throw InvalidOperationError("You cannot add a null debug system menu");
    }
    debugModeMenu = menu;
    menu->onClose.Add(this, &DebugSystem::CloseDebugMode);
    menu->onAdvancedModeToggle.Add(this, &DebugSystem::SetAdvancedMode);
    // Debuggers that registered before the menu get their pages here.
    SwitchPages(IsEnabled());
}

void DebugSystem::Remove(DebugModeMenu* menu)
{
    if (debugModeMenu && debugModeMenu != menu) {
        throw InvalidOperationError("Impossible to remove " +
                                    (menu ? fmt::format("{} ({})", menu->object().name, TypeNameOf(*menu)) : "null"));
    }
    // Pages must go before the menu handle is cleared, because TearDownPage takes each one out of
    // the menu through it.
    SwitchPages(false);
    if (debugModeMenu) {
        debugModeMenu->onClose.Remove(this);
        debugModeMenu->onAdvancedModeToggle.Remove(this);
    }
    debugModeMenu = nullptr;
}

void DebugSystem::Add(DebugModeLauncher& launcher)
{
    // A launcher added twice must not subscribe twice or be listed twice.
    if (std::ranges::count(debugModeLaunchers, Handle(&launcher)) == 0) {
        debugModeLaunchers.emplace_back(&launcher);
        launcher.onLaunch.Add(this, &DebugSystem::OpenDebugMode);
        launcher.object().SetActive(IsEnabled());
    }
}

void DebugSystem::Remove(DebugModeLauncher& launcher)
{
    launcher.onLaunch.Remove(this);
    std::erase(debugModeLaunchers, &launcher);
}

void DebugSystemInstaller::Describe(TypeBuilder<DebugSystemInstaller>& type)
{
    type.Base<Installer>().Field("debugSystem", &DebugSystemInstaller::service);
}

}  // namespace VEXO
