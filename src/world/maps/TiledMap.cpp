#include "world/maps/TiledMap.h"

#include <fmt/format.h>
#include <pugixml.hpp>

#include "engine/base/Text.h"
#include "engine/content/Resources.h"
#include "engine/content/Yaml.h"
#include "engine/tilemaps/Grid.h"

namespace VEXO::Castellune {
namespace {

/// Tiled writes a tile as an unsigned 32-bit number, and keeps its flips in the top four bits. Of these, the game shows
/// only the mirror, and only on what a tile places: upside down or turned, a piece of scenery would no longer stand.
constexpr std::int64_t MirrorBit = 0x80000000;
constexpr std::int64_t OtherFlipBits = 0x70000000;
constexpr std::int64_t TileNumberBits = 0x0FFFFFFF;
constexpr std::int64_t LargestTileNumber = 0xFFFFFFFF;
constexpr std::int64_t LargestInt = std::numeric_limits<int>::max();

/// The number as written, when it is whole and lies from `least` to `most`. Nothing of a map is read with pugixml's
/// own readers, which clamp a number that is too large and stop at the first letter.
std::optional<std::int64_t> WholeNumber(std::string_view written, std::int64_t least, std::int64_t most)
{
    const auto number = ParseInteger(Trim(written));
    return number && *number >= least && *number <= most ? number : std::nullopt;
}

/// The attribute's whole number, or `missing` without the attribute.
std::int64_t WholeNumber(pugi::xml_node node, const char* attribute, std::int64_t least, std::int64_t most,
                         const MapPlace& place, std::int64_t missing = 0)
{
    const pugi::xml_attribute written = node.attribute(attribute);
    if (!written) {
        return missing;
    }
    const auto number = WholeNumber(written.value(), least, most);
    if (!number) {
        place.Fail(
            fmt::format("its {} '{}' is no whole number from {} to {}", attribute, written.value(), least, most));
    }
    return *number;
}

/// A float that is finite, since a larger number would turn into an endless one.
std::optional<float> FloatNumber(std::string_view written)
{
    const auto number = ParseNumber(written);
    if (!number || !(std::abs(*number) <= std::numeric_limits<float>::max())) {
        return std::nullopt;
    }
    return static_cast<float>(*number);
}

class XmlFile {
public:
    XmlFile(std::string_view text, const std::string& name) : name(std::make_shared<const std::string>(name))
    {
        for (auto at = text.find('\n'); at != std::string_view::npos; at = text.find('\n', at + 1)) {
            lineEnds.push_back(static_cast<std::ptrdiff_t>(at));
        }
        if (const pugi::xml_parse_result result = document.load_buffer(text.data(), text.size()); !result) {
            MapPlace{OriginAt(result.offset), {}}.Fail(result.description());
        }
    }

    pugi::xml_node Root(const char* element) const
    {
        if (!document.child(element)) {
            MapPlace{OriginAt(0), {}}.Fail(fmt::format("this is no Tiled {}", element));
        }
        return document.child(element);
    }

    Origin OriginOf(pugi::xml_node node) const { return OriginAt(node.offset_debug()); }

    /// A path written in this file, as a path in the content folder.
    std::filesystem::path Resolve(const char* relative) const
    {
        return (std::filesystem::path(*name).parent_path() / relative).lexically_normal();
    }

    void ReadProperties(pugi::xml_node owner, TiledProperties& properties) const
    {
        for (const pugi::xml_node node : owner.child("properties").children("property")) {
            // A value of several lines is the element's text.
            properties.push_back({node.attribute("name").value(), node.attribute("type").as_string("string"),
                                  node.attribute("value").as_string(node.child_value()), OriginOf(node)});
        }
    }

private:
    Origin OriginAt(std::ptrdiff_t offset) const
    {
        return {name, 1 + static_cast<int>(std::ranges::lower_bound(lineEnds, offset) - lineEnds.begin())};
    }

    std::shared_ptr<const std::string> name;
    std::vector<std::ptrdiff_t> lineEnds;
    pugi::xml_document document;
};

float Number(pugi::xml_node node, const char* attribute, const MapPlace& place)
{
    const auto number = FloatNumber(node.attribute(attribute).as_string("0"));
    if (!number) {
        place.Fail(fmt::format("its {} is no number", attribute));
    }
    return *number;
}

Vec2 CentreOfCellAt(Vec2 point)
{
    return glm::floor(point) + 0.5F;
}

class MapParser {
public:
    MapParser(std::string_view text, const std::string& name) : file(text, name) {}

    TiledLayer Parse()
    {
        const pugi::xml_node root = file.Root("map");
        TiledLayer map;
        map.place = {file.OriginOf(root), {}};
        file.ReadProperties(root, map.properties);
        ReadGeometry(root, map);
        for (const pugi::xml_node tileset : root.children("tileset")) {
            ReadTileset(tileset);
        }
        ReadLayers(root, map);
        return map;
    }

private:
    void ReadGeometry(pugi::xml_node root, const TiledLayer& map)
    {
        const auto whole = [&](const char* attribute) {
            return static_cast<int>(WholeNumber(root, attribute, 1, LargestInt, map.place));
        };
        size = {whole("width"), whole("height")};
        cellPixels = {whole("tilewidth"), whole("tileheight")};
        if (root.attribute("infinite").as_bool() || std::min({size.x, size.y}) <= 0 ||
            std::min(cellPixels.x, cellPixels.y) <= 0.0F) {
            map.place.Fail("a map needs a fixed size and a tile size");
        }
        if (const TiledProperty* written = FindProperty(map.properties, "origin")) {
            try {
                origin = DecodeAs<Vec2i>(ParseYaml(written->value, "origin"));
            } catch (const Error&) {
                MapPlace{written->origin, {}}.Fail("the origin is the lower left cell, such as [-4, 0]");
            }
        }
        constexpr int Reach = Grid::CellReach;
        if (std::min(origin.x, origin.y) < -Reach || std::int64_t{origin.x} + size.x > Reach ||
            std::int64_t{origin.y} + size.y > Reach) {
            map.place.Fail(
                fmt::format("its cells from {}, {} to {}, {} reach beyond the cells from {} to {} that a board "
                            "holds",
                            origin.x, origin.y, std::int64_t{origin.x} + size.x - 1,
                            std::int64_t{origin.y} + size.y - 1, -Reach, Reach - 1));
        }
    }

    void ReadTileset(pugi::xml_node reference)
    {
        const std::int64_t firstNumber =
            WholeNumber(reference, "firstgid", 1, TileNumberBits, MapPlace{file.OriginOf(reference), {}});
        if (!reference.attribute("source")) {
            ReadTiles(file, reference, firstNumber);
            return;
        }
        const std::string path = file.Resolve(reference.attribute("source").value()).string();
        const auto found = GetResources().FindFile(path);
        const auto text = found ? ReadFile(*found) : std::nullopt;
        if (!text) {
            MapPlace{file.OriginOf(reference), {}}.Fail(fmt::format("there is no tileset '{}'", path));
        }
        const XmlFile tilesetFile(*text, path);
        ReadTiles(tilesetFile, tilesetFile.Root("tileset"), firstNumber);
    }

    void ReadTiles(const XmlFile& source, pugi::xml_node tileset, std::int64_t firstNumber)
    {
        for (const pugi::xml_node node : tileset.children("tile")) {
            auto tile = std::make_shared<TiledTile>();
            tile->type = node.attribute("type").value();
            tile->image = source.Resolve(node.child("image").attribute("source").value()).replace_extension().string();
            if (!tile->type.empty()) {
                source.ReadProperties(tileset, tile->properties);
            }
            source.ReadProperties(node, tile->properties);
            const MapPlace place{source.OriginOf(node), {}};
            const std::int64_t id = WholeNumber(node, "id", 0, TileNumberBits, place);
            if (firstNumber + id > TileNumberBits) {
                place.Fail(
                    fmt::format("its id {} after the firstgid {} makes the tile {}, beyond the {} that a map "
                                "can write",
                                id, firstNumber, firstNumber + id, TileNumberBits));
            }
            tiles[firstNumber + id] = std::move(tile);
        }
    }

    const std::shared_ptr<const TiledTile>& TileOf(std::int64_t number, const MapPlace& place) const
    {
        const std::int64_t tile = number & TileNumberBits;
        const auto found = tiles.find(tile);
        if (found == tiles.end()) {
            place.Fail(tile == number
                           ? fmt::format("no tileset has the tile {}", tile)
                           : fmt::format("no tileset has the tile {}, written {} with its flips", tile, number));
        }
        if ((number & OtherFlipBits) != 0) {
            place.Fail(fmt::format("the tile {} is written {}, flipped upside down or turned; only a mirror is shown",
                                   tile, number));
        }
        return found->second;
    }

    void ReadLayers(pugi::xml_node parent, TiledLayer& group) const
    {
        for (const pugi::xml_node node : parent.children()) {
            const std::string_view element = node.name();
            if (element != "layer" && element != "objectgroup" && element != "group") {
                continue;
            }
            TiledLayer& layer = group.layers.emplace_back();
            layer.name = node.attribute("name").value();
            layer.place = {file.OriginOf(node), fmt::format("layer '{}'", layer.name)};
            file.ReadProperties(node, layer.properties);
            if (Number(node, "offsetx", layer.place) != 0.0F || Number(node, "offsety", layer.place) != 0.0F) {
                layer.place.Fail("a layer cannot have an offset");
            }
            if (element == "layer") {
                layer.kind = TiledLayer::Kind::Tiles;
                ReadCells(node.child("data"), layer);
            } else if (element == "objectgroup") {
                layer.kind = TiledLayer::Kind::Objects;
                for (const pugi::xml_node object : node.children("object")) {
                    layer.objects.push_back(ReadObject(object, layer));
                }
            } else {
                ReadLayers(node, layer);
            }
        }
    }

    void ReadCells(pugi::xml_node data, TiledLayer& layer) const
    {
        if (std::string_view(data.attribute("encoding").value()) != "csv") {
            layer.place.Fail("the tile layer format must be CSV");
        }
        const std::vector<std::string> entries = Split(data.child_value(), ',');
        if (std::ssize(entries) != std::int64_t{size.x} * size.y) {
            layer.place.Fail(fmt::format("it has {} tiles, but the map is {} by {}", entries.size(), size.x, size.y));
        }
        for (int index = 0; index < std::ssize(entries); ++index) {
            const auto number = WholeNumber(entries[index], 0, LargestTileNumber);
            if (!number) {
                layer.place.Fail(fmt::format("'{}' in row {} is no tile", Trim(entries[index]), index / size.x + 1));
            }
            if (*number != 0) {
                const Vec2i cell = origin + Vec2i(index % size.x, size.y - 1 - index / size.x);
                const std::shared_ptr<const TiledTile>& tile = TileOf(*number, layer.place);
                const bool mirrored = (*number & MirrorBit) != 0;
                if (mirrored && tile->type.empty()) {
                    layer.place.Fail(
                        fmt::format("the tile {} in row {} is mirrored, but it only paints the ground, "
                                    "which shows no mirror",
                                    *number & TileNumberBits, index / size.x + 1));
                }
                layer.cells.push_back({cell, tile, mirrored});
            }
        }
    }

    TiledObject ReadObject(pugi::xml_node node, const TiledLayer& layer) const
    {
        const std::string name = node.attribute("name").value();
        const MapPlace place{file.OriginOf(node),
                             fmt::format("{}, object {}", layer.place.subject,
                                         name.empty() ? node.attribute("id").as_string() : "'" + name + "'")};
        const int id = static_cast<int>(WholeNumber(node, "id", 0, LargestInt, place));
        if (node.attribute("template") || Number(node, "rotation", place) != 0.0F) {
            place.Fail("Tiled's own templates and rotations are not read; use the type and a property 'rotation'");
        }
        const Vec2 corner = place.OnABoard(Vec2(origin) + Vec2(0, size.y) +
                                           ToCells(Number(node, "x", place), Number(node, "y", place)));
        const Vec2 extent = Vec2(Number(node, "width", place), Number(node, "height", place)) / cellPixels;
        place.OnABoard(corner + Vec2(extent.x, -extent.y));

        TiledObject object;
        if (const std::int64_t number = WholeNumber(node, "gid", 0, LargestTileNumber, place); number != 0) {
            // A tile object hangs from its lower left corner, and stands in the cell that holds its foot.
            constexpr float FootHeight = 0.25F;
            const Vec2 foot = glm::floor(place.OnABoard(corner + Vec2(extent.x * 0.5F, FootHeight)));
            object = ObjectFromTile(*TileOf(number, place), foot, (number & MirrorBit) != 0, place);
        } else {
            object.place = place;
            ReadShape(node, corner, extent, object);
        }
        object.id = id;
        object.name = name;
        object.type = node.attribute("type").as_string(object.type.c_str());
        file.ReadProperties(node, object.properties);
        return object;
    }

    void ReadShape(pugi::xml_node node, Vec2 corner, Vec2 extent, TiledObject& object) const
    {
        using Shape = TiledObject::Shape;
        const pugi::xml_node polygon = node.child("polygon");
        if (const pugi::xml_node outline = polygon ? polygon : node.child("polyline")) {
            object.shape = polygon ? Shape::Polygon : Shape::Polyline;
            object.position = corner;
            for (const std::string& point : Split(Trim(outline.attribute("points").value()), ' ')) {
                const std::vector<std::string> axes = Split(point, ',');
                const auto x = FloatNumber(axes.front());
                const auto y = FloatNumber(axes.back());
                if (axes.size() != 2 || !x || !y) {
                    object.place.Fail(fmt::format("'{}' is no point", point));
                }
                object.points.push_back(ToCells(*x, *y));
                object.place.OnABoard(corner + object.points.back());
            }
        } else if (extent == Vec2()) {
            object.position = CentreOfCellAt(corner);
        } else {
            object.shape = node.child("ellipse") ? Shape::Ellipse : Shape::Rectangle;
            object.position = corner + Vec2(extent.x, -extent.y) * 0.5F;
            object.size = extent;
        }
    }

    Vec2 ToCells(float right, float down) const { return Vec2(right, -down) / cellPixels; }

    XmlFile file;
    Vec2i size;
    Vec2 cellPixels;
    Vec2i origin;
    std::map<std::int64_t, std::shared_ptr<const TiledTile>> tiles;
};

}  // namespace

void MapPlace::Fail(std::string_view problem) const
{
    throw ContentError(
        fmt::format("{}: {}{}", origin.ToString(), subject.empty() ? "" : "in " + subject + ": ", problem));
}

Vec2 MapPlace::OnABoard(Vec2 point) const
{
    constexpr auto Reach = static_cast<float>(Grid::CellReach);
    // Written so that a NaN is refused too.
    if (!(point.x >= -Reach && point.x < Reach && point.y >= -Reach && point.y < Reach)) {
        Fail(fmt::format("it lies at {}, {} in cells, beyond the cells from {} to {} that a board holds", point.x,
                         point.y, -Grid::CellReach, Grid::CellReach - 1));
    }
    return point;
}

const TiledProperty* FindProperty(const TiledProperties& properties, std::string_view name)
{
    const auto found = std::find_if(properties.rbegin(), properties.rend(),
                                    [name](const TiledProperty& property) { return property.name == name; });
    return found != properties.rend() ? &*found : nullptr;
}

TiledLayer ParseTiledMap(std::string_view text, const std::string& name)
{
    return MapParser(text, name).Parse();
}

TiledObject ObjectFromTile(const TiledTile& tile, Vec2i cell, bool mirrored, MapPlace place)
{
    TiledObject object;
    object.type = tile.type;
    object.position = CentreOfCellAt(cell);
    object.mirrored = mirrored;
    object.image = tile.image;
    object.properties = tile.properties;
    object.place = std::move(place);
    return object;
}

}  // namespace VEXO::Castellune
