// The map's layer of markers.
#pragma once

#include <vector>

#include "guidance/map/MapBeacon.h"
#include "shell/views/View.h"

namespace VEXO {

class MapBeaconViewer final : public View {
public:
    static void Describe(TypeBuilder<MapBeaconViewer>& type);

    /// Throws `ArgumentError` for a beacon that already has a marker.
    void Register(MapBeacon& beacon);
    /// Throws `KeyNotFoundError` for a beacon that has none.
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
