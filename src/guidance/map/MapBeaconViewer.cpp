/*
 * Creates one marker object per registered beacon, moves the fixed ones onto their beacons and
 * orders them all for drawing. Positions are renewed late in each frame while the map is visible
 * and for a short time after it hides. The drawing order is worked out only when the map is shown.
 */
#include "guidance/map/MapBeaconViewer.h"

#include <algorithm>

#include "engine/objects/Instantiate.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/runtime/Time.h"

namespace VEXO {

namespace {

/// How long the markers are kept in place after hiding, while they fade out.
constexpr float LingerDuration = 2.0F;

}  // namespace

void MapBeaconViewer::Describe(TypeBuilder<MapBeaconViewer>& type)
{
    type.Base<View>().Field("beaconViewContainer", &MapBeaconViewer::beaconViewContainer);
}

void MapBeaconViewer::Register(MapBeacon& beacon)
{
    if (Find(beacon) != markers.end()) {
        throw ArgumentError("The map already has a marker for " + beacon.object().Path());
    }
    MapBeaconView& view = Instantiate(beacon.BeaconType()->prefab, &beaconViewContainer->object());
    markers.push_back({&beacon, &view});
}

void MapBeaconViewer::Unregister(MapBeacon& beacon)
{
    const auto marker = Find(beacon);
    if (marker == markers.end()) {
        throw KeyNotFoundError("The map has no marker for " + beacon.object().Path());
    }
    // The view may have been destroyed before its beacon leaves; the entry must still go, or a
    // later registration would throw.
    if (marker->view) {
        Destroy(&marker->view->object());
    }
    markers.erase(marker);
}

std::vector<MapBeaconViewer::Marker>::iterator MapBeaconViewer::Find(MapBeacon& beacon)
{
    return std::ranges::find(markers, Handle(&beacon), &Marker::beacon);
}

void MapBeaconViewer::OnLateUpdate()
{
    if (!visible) {
        invisibleElapsed += Time::Delta();
        // Elapsed time restarts at each hiding, so the markers follow their beacons through the
        // fade and then cost nothing.
        if (invisibleElapsed >= LingerDuration) {
            return;
        }
    }
    for (const auto& [beacon, view] : markers) {
        if (beacon->BeaconType()->layoutMode == MapBeaconLayoutMode::Fix) {
            view->transform().SetPosition(beacon->transform().Position());
        }
    }
}

void MapBeaconViewer::OnAnimateVisible(bool value)
{
    View::OnAnimateVisible(value);
    if (value) {
        SortMarkers();
    } else {
        invisibleElapsed = 0.0F;
    }
}

void MapBeaconViewer::SortMarkers()
{
    // Sorts by priority, then by height, both descending: (2, y 1), (0, y 5), (0, y 3) get the
    // sibling indices 0, 1 and 2, so of two equals the lower one is drawn in front. Being stable,
    // it keeps the order of full ties from one opening to the next.
    std::ranges::stable_sort(markers, std::ranges::greater(), [](const Marker& marker) {
        return std::pair(marker.beacon->BeaconType()->priority, marker.beacon->transform().LocalPosition().y);
    });
    int index = 0;
    for (const Marker& marker : markers) {
        marker.view->object().SetSiblingIndex(index++);
    }
}

}  // namespace VEXO
