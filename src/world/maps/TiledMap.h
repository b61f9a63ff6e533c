// What a Tiled map holds, measured in the game's cells, with y up.
#pragma once

#include <map>

#include "core/Engine.h"
#include "engine/reflection/Value.h"

namespace VEXO::Castellune {

/// Where in a map something was written, for errors to name.
struct MapPlace {
    /// Throws `ContentError`.
    [[noreturn]] void Fail(std::string_view problem) const;
    /// The point, in cells, when it lies in a cell that a board holds; throws `ContentError` otherwise, before anything
    /// takes a cell from it.
    Vec2 OnABoard(Vec2 point) const;

    Origin origin;
    /// Such as "layer 'Pieces', object 'Guard'".
    std::string subject;
};

struct TiledProperty {
    std::string name;
    /// Tiled's name for it: "string", "object", "color"...
    std::string type;
    std::string value;
    Origin origin;
};

using TiledProperties = std::vector<TiledProperty>;

/// The last of that name, or null.
const TiledProperty* FindProperty(const TiledProperties& properties, std::string_view name);

struct TiledTile {
    /// The template of the objects that it places; empty for a tile that only paints.
    std::string type;
    /// The resource path of its picture.
    std::string image;
    TiledProperties properties;
};

struct TiledObject {
    enum class Shape { Point, Rectangle, Ellipse, Polygon, Polyline };

    /// 0 for one that was painted on a tile layer.
    int id = 0;
    std::string name;
    std::string type;
    Shape shape = Shape::Point;
    /// A point's is the centre of its cell, an area's its middle, and a line's where it was begun.
    Vec2 position;
    Vec2 size;
    /// Seen from `position`.
    std::vector<Vec2> points;
    bool mirrored = false;
    std::string image;
    /// Those of its tile come first.
    TiledProperties properties;
    MapPlace place;
};

struct TiledCell {
    Vec2i cell;
    std::shared_ptr<const TiledTile> tile;
    bool mirrored = false;
};

struct TiledLayer {
    enum class Kind { Tiles, Objects, Group };

    Kind kind = Kind::Group;
    std::string name;
    TiledProperties properties;
    /// Whichever of the three its kind has.
    std::vector<TiledCell> cells;
    std::vector<TiledObject> objects;
    std::vector<TiledLayer> layers;
    MapPlace place;
};

/// The map as a group of its layers. `name` is the file's path in the content folder, from which its tilesets are
/// found. Throws `ContentError`.
TiledLayer ParseTiledMap(std::string_view text, const std::string& name);

/// The object that a tile with a template stands for.
TiledObject ObjectFromTile(const TiledTile& tile, Vec2i cell, bool mirrored, MapPlace place);

}  // namespace VEXO::Castellune
