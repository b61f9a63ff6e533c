/*
 * Lists the settings asset's contents twice: `Describe` gives the members their reflection names,
 * and `GetBindings` hands out the records as separate objects. A new record therefore needs a
 * member in the header and an entry in both functions; leaving it out of either still compiles.
 */
#include "app/CastelluneSettings.h"

#include "engine/reflection/TypeBuilder.h"

namespace VEXO::Castellune {

void CastelluneSettings::Describe(TypeBuilder<CastelluneSettings>& type)
{
    type.Base<Settings>()
        .Field("musicVolume", &CastelluneSettings::musicVolume)
        .Field("fxVolume", &CastelluneSettings::fxVolume)
        .Field("debugSystemSettings", &CastelluneSettings::debugSystemSettings)
        .Field("dataStorageSettings", &CastelluneSettings::dataStorageSettings)
        .Field("profileSettings", &CastelluneSettings::profileSettings)
        .Field("accountSettings", &CastelluneSettings::accountSettings)
        .Field("sceneSystemSettings", &CastelluneSettings::sceneSystemSettings)
        .Field("saveSystemSettings", &CastelluneSettings::saveSystemSettings)
        .Field("worldSystemSettings", &CastelluneSettings::worldSystemSettings)
        .Field("inventorySystemSettings", &CastelluneSettings::inventorySystemSettings)
        .Field("beaconSystemSettings", &CastelluneSettings::beaconSystemSettings);
}

std::vector<Object*> CastelluneSettings::GetBindings()
{
    // The pointers lead into this asset's own members, so they hold only while the asset lives.
    // The two volumes are plain floats, not objects, and stay out: eleven fields are described
    // above, nine pointers are returned here.
    return {&dataStorageSettings,     &profileSettings,     &accountSettings,
            &sceneSystemSettings,     &saveSystemSettings,  &worldSystemSettings,
            &inventorySystemSettings, &debugSystemSettings, &beaconSystemSettings};
}

}  // namespace VEXO::Castellune
