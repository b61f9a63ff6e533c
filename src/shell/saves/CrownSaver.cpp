/*
 * Before a save, writes the held amount of one configured item into the current profile, as a
 * small record under its own key.
 */
#include "shell/saves/CrownSaver.h"

#include "engine/reflection/TypeBuilder.h"
#include "shell/profiles/ProfileManager.h"
#include "world/inventory/InventorySystem.h"

namespace VEXO::Castellune {

void CrownSaver::CrownDataHolder::Describe(TypeBuilder<CrownDataHolder>& type)
{
    type.Field("count", &CrownDataHolder::count);
}

void CrownSaver::Describe(TypeBuilder<CrownSaver>& type)
{
    type.Base<Component>()
        .Inject(&CrownSaver::profileManager)
        .Inject(&CrownSaver::inventorySystem)
        .Field("crownItem", &CrownSaver::crownItem);
}

void CrownSaver::OnBeforeSave()
{
    // On a loaded but empty list this call creates and selects a default profile. It gives null
    // before loading or when none is selected, and then no count is stored.
    if (Profile* profile = profileManager->CurrentProfile()) {
        profile->Store(serializationKey, CrownDataHolder{inventorySystem->GetInventory()->GetItemAmount(crownItem)});
    }
}

void ChessProfileUserData::Describe(TypeBuilder<ChessProfileUserData>& type)
{
    type.Field("assistModeActivated", &ChessProfileUserData::assistModeActivated);
}

}  // namespace VEXO::Castellune
