// Marks a place of the world on the map.
#pragma once

#include "core/Engine.h"

namespace VEXO {

class MapBeaconViewer;

/// The marker itself.
class MapBeaconView final : public Component {
public:
    static void Describe(TypeBuilder<MapBeaconView>& type);
};

/// A fixed marker is kept on its beacon; a floating one is left to its parent's layout.
enum class MapBeaconLayoutMode { Fix, Float };
constexpr std::string_view EnumNames(MapBeaconLayoutMode)
{
    return "Fix Float";
}

class MapBeaconType final : public DataAsset {
public:
    static void Describe(TypeBuilder<MapBeaconType>& type);

    Handle<MapBeaconView> prefab;
    MapBeaconLayoutMode layoutMode = MapBeaconLayoutMode::Fix;
    /// Markers of a higher priority come first among their siblings, and so are drawn behind.
    int priority = 0;
};

/// It has a marker while it is enabled.
class MapBeacon final : public Component {
public:
    static void Describe(TypeBuilder<MapBeacon>& type);

    const Asset<MapBeaconType>& BeaconType() const { return beaconType; }

private:
    void OnEnabled() override;
    void OnDisabled() override;

    /// Null in a scene without a map.
    Handle<MapBeaconViewer> mapBeaconViewer;
    Asset<MapBeaconType> beaconType;
};

}  // namespace VEXO
