// Turns a map's objects and properties into the definitions that a scene document is made of.
#pragma once

#include "engine/reflection/Codec.h"
#include "world/maps/TiledMap.h"

namespace VEXO::Castellune {

/// A property's text read as YAML.
Value ParseMapValue(const TiledProperty& property, const MapPlace& place);

template <class T>
T ReadMapValue(const TiledProperty& property, const MapPlace& place)
{
    try {
        return DecodeAs<T>(ParseMapValue(property, place));
    } catch (const FormatError& error) {
        place.Fail(property.name + ": " + error.what());
    }
}

/// A definition's list of children, added when it has none.
Value::List& ChildrenOf(Value& definition);

/// Gives an origin to every part of a value that has none, so that the scene's errors point into the map.
void SetMissingOrigins(Value& value, const Origin& origin);

class MapDefinitions {
public:
    /// Notes an object's path in the scene, for the properties that link to it.
    void AddLinkTarget(int id, std::string path);

    static std::string NameOf(const TiledObject& object);
    /// `identifier` is what "$id" stands for.
    Value Define(const TiledObject& object, const std::string& identifier) const;
    /// Applies the properties of a group or a layer.
    void Override(Value& definition, const TiledLayer& layer, const std::string& identifier) const;

private:
    using Placeholders = std::vector<std::pair<std::string, std::string>>;

    void Override(Value& definition, const TiledProperties& properties, const Placeholders& placeholders,
                  const MapPlace& place) const;
    Value LinkTo(const TiledProperty& property, const MapPlace& place) const;

    std::map<std::int64_t, std::string> paths;
};

}  // namespace VEXO::Castellune
