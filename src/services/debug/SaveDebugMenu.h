#pragma once

#include "shell/debug/Debugger.h"
#include "shell/saves/SaveSystem.h"

namespace engine {
class Button;
class Toggle;
}  // namespace engine

namespace VEXO {

/// The debug page that saves, loads and wipes the game, and switches saving off.
class SaveDebugMenu final : public DebuggerMenu {
public:
    static void Describe(TypeBuilder<SaveDebugMenu>& type);

private:
    void OnEnabled() override;
    void OnStart() override;

    Handle<SaveSystem> saveSystem;
    Handle<SaveSystem::Settings> saveSystemSettings;
    Handle<Toggle> saveEnabled;
    Handle<Button> saveButton;
    Handle<Button> loadButton;
    Handle<Button> deleteButton;
};

}  // namespace VEXO
