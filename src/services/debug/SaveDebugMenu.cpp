/*
 * Wires three buttons and a toggle to the save system. The toggle and the settings' flag follow
 * each other: enabling the page shows the flag, and a flip of the toggle writes it.
 */
#include "services/debug/SaveDebugMenu.h"

#include "engine/reflection/TypeBuilder.h"
#include "engine/ui/Toggle.h"

namespace VEXO {

void SaveDebugMenu::Describe(TypeBuilder<SaveDebugMenu>& type)
{
    type.Base<DebuggerMenu>()
        .Inject(&SaveDebugMenu::saveSystem)
        .Inject(&SaveDebugMenu::saveSystemSettings)
        .Field("saveEnabled", &SaveDebugMenu::saveEnabled)
        .Field("saveButton", &SaveDebugMenu::saveButton)
        .Field("loadButton", &SaveDebugMenu::loadButton)
        .Field("deleteButton", &SaveDebugMenu::deleteButton);
}

void SaveDebugMenu::OnEnabled()
{
    saveEnabled->SetIsOn(saveSystemSettings->enabled);
}

void SaveDebugMenu::OnStart()
{
    saveButton->onClick.Add(this, [this] { saveSystem->Save(); });
    loadButton->onClick.Add(this, [this] { saveSystem->Load(); });
    deleteButton->onClick.Add(this, [this] { saveSystem->ClearRuntimeAndPersistentSave(); });
    saveEnabled->onValueChanged.Add(this, [this](bool isOn) { saveSystemSettings->enabled = isOn; });
    // The listener is already in place. If this call raises a change, it only writes back the
    // value just read.
    saveEnabled->SetIsOn(saveSystemSettings->enabled);
}

}  // namespace VEXO
