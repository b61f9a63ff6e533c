/*
 * Binds the beacon system's start flags to field names; `AssistModeController` overwrites
 * `silentOnAwake` when a profile is selected.
 */
#include "guidance/beacons/BeaconSystemSettings.h"

#include "engine/reflection/TypeBuilder.h"

namespace VEXO::AssistMode {

void BeaconSystemSettings::Describe(TypeBuilder<BeaconSystemSettings>& type)
{
    type.Field("startOnAwake", &BeaconSystemSettings::startOnAwake)
        .Field("silentOnAwake", &BeaconSystemSettings::silentOnAwake);
}

}  // namespace VEXO::AssistMode
