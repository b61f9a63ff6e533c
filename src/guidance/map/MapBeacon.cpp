/*
 * Ties a marker on the map to the enabled state of its beacon, and declares the data that
 * describes such a marker. The two calls must stay paired, because the viewer throws on a second
 * registration and on the removal of an unknown beacon.
 */
#include "guidance/map/MapBeacon.h"

#include "engine/reflection/TypeBuilder.h"
#include "guidance/map/MapBeaconViewer.h"

namespace VEXO {

void MapBeaconView::Describe(TypeBuilder<MapBeaconView>& type)
{
    type.Base<Component>();
}

void MapBeaconType::Describe(TypeBuilder<MapBeaconType>& type)
{
    type.Base<DataAsset>()
        .Field("prefab", &MapBeaconType::prefab)
        .Field("layoutMode", &MapBeaconType::layoutMode)
        .Field("priority", &MapBeaconType::priority);
}

void MapBeacon::Describe(TypeBuilder<MapBeacon>& type)
{
    type.Base<Component>().InjectOptional(&MapBeacon::mapBeaconViewer).Field("beaconType", &MapBeacon::beaconType);
}

void MapBeacon::OnEnabled()
{
    if (mapBeaconViewer) {
        mapBeaconViewer->Register(*this);
    }
}

void MapBeacon::OnDisabled()
{
    if (mapBeaconViewer) {
        mapBeaconViewer->Unregister(*this);
    }
}

}  // namespace VEXO
