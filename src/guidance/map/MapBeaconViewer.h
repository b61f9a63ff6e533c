// The map's layer of markers.
#pragma once

#include <vector>

#include "guidance/map/MapBeacon.h"
#include "shell/views/View.h"

namespace VEXO {

class MapBeaconViewer final : public View {
public:
    static void Describe(TypeBuilder<MapBeaconViewer>& type);

    /// These throw `ArgumentError` for a beacon that already has a marker, and for one that has none.
    void Register(MapBeacon& beacon);
    void Unregister(MapBeacon& beacon);

private:
    struct Marker {
        Handle<MapBeacon> beacon;
        Handle<MapBeaconView> view;
    };

    void OnLateUpdate() override;
    void OnAnimateVisible(bool value) override;

    std::vector<Marker>::iterator Find(MapBeacon& beacon);
    void SortMarkers();

    float invisibleElapsed = 0.0F;
    std::vector<Marker> markers;
    Handle<Transform> beaconViewContainer;
};

}  // namespace VEXO
