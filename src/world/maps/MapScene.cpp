/*
 * Turns a parsed Tiled map into a scene document: groups become boards, nested groups become
 * sub-boards, and objects outside a group become roots. A first pass notes the path of the objects
 * so that links can point forward; a second one writes the definitions. While a board is read, its
 * tiles, objects and blocked cells gather in one BoardLayers, which is written into the board only
 * after the last of its layers. Paths noted in the first pass must match the structure built in
 * the second.
 */
#include "world/maps/MapScene.h"

#include <fmt/format.h>

#include <unordered_set>

#include "engine/content/Resources.h"
#include "presentation/renderers/BoardLayer.h"
#include "world/maps/MapDefinitions.h"
#include "world/tiles/PaintingTiles.h"

namespace VEXO::Castellune {
namespace {

using Kind = TiledLayer::Kind;

const std::string DefaultBoardTemplate = "boards/Board";
const std::string NavigationLayer = "Navigation";

bool IsBoardLayer(const std::string& name)
{
    // A layer belongs to the board when a BoardLayer resource under "layers/" bears its name.
    return GetResources().Load<BoardLayer>("layers/" + name) != nullptr;
}

/// Where the objects of an object layer go, seen from their board.
std::string ContainerOf(const TiledLayer& layer)
{
    return IsBoardLayer(layer.name) ? "Layers/" + layer.name : layer.name;
}

/// What has been painted and placed on the layers of one board.
class BoardLayers {
public:
    void Paint(const TiledCell& painted, const TiledLayer& from)
    {
        // The key includes the source layer because a plain "tile" property paints the layer it
        // was drawn on, so one tile can have different brushes on two layers.
        auto [brush, isNew] = brushes.try_emplace({painted.tile.get(), &from});
        if (isNew) {
            brush->second = ReadBrush(*painted.tile, from);
        }
        for (const auto& [layer, choices] : brush->second) {
            const std::size_t choice =
                choices.size() > 1 ? BoardRandomTile::Choose({painted.cell, 0}, choices.size()) : 0;
            // A later stroke on the same cell replaces the earlier one. The pointer stays good
            // because map nodes do not move and a brush is not changed once it has been read.
            layer->tiles[painted.cell] = &choices[choice];
        }
    }

    void Place(const std::string& layerName, Value object, const MapPlace& place)
    {
        LayerNamed(layerName, place).objects.push_back(std::move(object));
    }

    /// Closes the cells that something standing on `cell` takes up, whenever they are painted.
    void Block(Vec2i cell, const TiledProperties& properties, const MapPlace& place)
    {
        // Offsets count from the cell itself: with the cell (4, 2), an offset of [1, 0] closes (5,
        // 2). The cell is closed only if [0, 0] is listed too.
        if (const TiledProperty* blocks = FindProperty(properties, "blocks")) {
            for (const Vec2i& offset : ReadMapValue<std::vector<Vec2i>>(*blocks, place)) {
                // Checked in floats, in which no cell of a board and no offset can overflow.
                place.OnABoard(Vec2(cell) + Vec2(offset) + 0.5F);
                blocked.insert(cell + offset);
            }
        }
    }

    /// Leaves to a sub-board the cells that it lies on.
    void MakeRoomFor(BoardLayers& inlay)
    {
        // Takes the inlay's navigation tiles before its blocked cells are removed, so the parent
        // gives up those cells as well.
        for (const auto& [cell, tile] : inlay.layers[NavigationLayer].tiles) {
            blocked.insert(cell);
        }
    }

    void AppendTo(Value::List& children)
    {
        // Only navigation loses the blocked cells; tiles on other layers stay visible. The lookup
        // also creates the layer, so a board gets a navigation entry even if nothing was painted
        // there.
        std::erase_if(layers[NavigationLayer].tiles, [this](const auto& tile) { return blocked.contains(tile.first); });
        for (auto& [name, layer] : layers) {
            Value& definition = children.emplace_back(Value::Map{{"at", "Layers/" + name}});
            definition["components"]["Tilemap"]["tiles"] = Patches(layer);
            // The objects are moved out, so this can be done once for a board.
            definition["children"] = std::move(layer.objects);
            // A layer created by the navigation lookup has no origin yet and gets the board's
            // later.
            if (layer.origin.file) {
                SetMissingOrigins(definition, layer.origin);
            }
        }
    }

private:
    struct Layer {
        /// The resource paths belong to `brushes`.
        std::unordered_map<Vec2i, const std::string*> tiles;
        Value::List objects;
        Origin origin;
    };
    /// For each layer that a tile paints, the tile assets among which a cell chooses.
    using Brush = std::map<Layer*, std::vector<std::string>>;

    // Finds or creates a layer, and fails for a name that is neither in use nor a board layer. An
    // existing layer keeps the origin of its first use. Brushes hold pointers to the result, which
    // relies on std::map leaving its entries in place.
    Layer& LayerNamed(const std::string& name, const MapPlace& place)
    {
        if (!layers.contains(name) && !IsBoardLayer(name)) {
            place.Fail(fmt::format("a board has no layer '{}'", name));
        }
        return layers.try_emplace(name, Layer{{}, {}, place.origin}).first->second;
    }

    Brush ReadBrush(const TiledTile& tile, const TiledLayer& from)
    {
        constexpr std::string_view Prefix = "tile.";
        Brush brush;
        for (const TiledProperty& property : tile.properties) {
            if (property.name != "tile" && !property.name.starts_with(Prefix)) {
                continue;
            }
            // Text that starts with a bracket is a list, so "[a, b]" offers two choices; other
            // text is taken whole as a single path.
            auto choices = property.value.starts_with('[')
                               ? ReadMapValue<std::vector<std::string>>(property, from.place)
                               : std::vector{property.value};
            // An empty list is left out, so Paint can count on at least one choice.
            if (!choices.empty()) {
                // "tile.Ground" paints the layer "Ground", whichever layer the tile was drawn on.
                const std::string name = property.name == "tile" ? from.name : property.name.substr(Prefix.size());
                brush[&LayerNamed(name, from.place)] = std::move(choices);
            }
        }
        return brush;
    }

    static Value::List Patches(const Layer& layer)
    {
        // Turns cell-to-tile into tile-to-cells: if (0, 0) and (1, 0) both hold "a", the result is
        // one patch for "a" with two cells. The keys only view strings that the brushes own.
        std::map<std::string_view, Value::List> cellsByTile;
        for (const auto& [cell, tile] : layer.tiles) {
            cellsByTile[*tile].emplace_back(Value::List{cell.x, cell.y});
        }
        Value::List patches;
        for (auto& [tile, cells] : cellsByTile) {
            patches.emplace_back(Value::Map{{"tile", std::string(tile)}})["cells"] = std::move(cells);
        }
        return patches;
    }

    std::map<std::string, Layer> layers;
    std::map<std::pair<const TiledTile*, const TiledLayer*>, Brush> brushes;
    // Gathered apart from the tiles, since a cell may be blocked before the layer that paints it
    // is read.
    std::unordered_set<Vec2i> blocked;
};

// Walks the map's tree of layers and writes the scene. The name of the scene starts the
// identifiers of its boards and objects.
class SceneWriter {
public:
    // Folder and extension are dropped: "maps/Garden.tmx" gives "Garden".
    explicit SceneWriter(const std::string& fileName) : sceneName(std::filesystem::path(fileName).stem().string()) {}

    Value Write(const TiledLayer& map)
    {
        // Must come before the first Define, as an object may link to one that appears later in
        // the map.
        NoteLinkTargets(map, "/");
        Value::List roots;
        for (const TiledLayer& layer : map.layers) {
            if (layer.kind == Kind::Tiles) {
                layer.place.Fail("a tile layer belongs in the group of a board");
            } else if (layer.kind == Kind::Group) {
                roots.push_back(DefineBoard(layer, nullptr));
            }
            for (const TiledObject& object : layer.objects) {
                roots.push_back(Define(object));
            }
        }
        Value scene;
        if (const TiledProperty* parent = FindProperty(map.properties, "parent")) {
            scene["parent"] = parent->value;
        }
        scene["objects"] = std::move(roots);
        SetMissingOrigins(scene, map.place.origin);
        return scene;
    }

private:
    /// `path` is that of the group, with a closing slash.
    void NoteLinkTargets(const TiledLayer& group, const std::string& path)
    {
        // Only the map itself has the path "/". A group "Main" in it gets "/Main/", and a group
        // "Cave" inside that one gets "/Main/SubBoards/Cave/".
        const bool isBoard = path != "/";
        for (const TiledLayer& layer : group.layers) {
            if (layer.kind == Kind::Group) {
                NoteLinkTargets(layer, path + (isBoard ? "SubBoards/" : "") + layer.name + "/");
            }
            for (const TiledObject& object : layer.objects) {
                // Objects directly in the map have no container, because Write makes them roots.
                const std::string container = isBoard ? path + ContainerOf(layer) + "/" : path;
                definitions.AddLinkTarget(object.id, container + MapDefinitions::NameOf(object));
            }
        }
    }

    Value Define(const TiledObject& object) const
    {
        // In the scene "Garden", the object with id 12 gets "Garden.12".
        return definitions.Define(object, fmt::format("{}.{}", sceneName, object.id));
    }

    // Defines a board and, by recursion, its sub-boards. The parent's layers are null for a board
    // at the root; a sub-board uses them to claim its cells.
    Value DefineBoard(const TiledLayer& group, BoardLayers* parentLayers) const
    {
        const std::string identifier = sceneName + "." + group.name;
        const TiledProperty* chosenTemplate = FindProperty(group.properties, "template");
        Value board;
        board["name"] = group.name;
        board["template"] = chosenTemplate != nullptr ? chosenTemplate->value : DefaultBoardTemplate;
        // Applied first, so the layers and sub-boards below are appended to whatever children the
        // group's properties bring.
        definitions.Override(board, group, identifier);

        BoardLayers layers;
        Value subBoards = Value::Map{{"at", "SubBoards"}};
        for (const TiledLayer& layer : group.layers) {
            if (layer.kind == Kind::Group) {
                ChildrenOf(subBoards).push_back(DefineBoard(layer, &layers));
            } else if (layer.kind == Kind::Tiles) {
                AddTiles(layer, identifier, layers);
            } else {
                AddObjects(layer, identifier, layers, board);
            }
        }
        const TiledProperty* inlaid = FindProperty(group.properties, "inlaid");
        // Has to precede AppendTo, which erases this board's blocked cells from its navigation and
        // would hide them from the parent.
        if (parentLayers != nullptr && inlaid != nullptr && ReadMapValue<bool>(*inlaid, group.place)) {
            parentLayers->MakeRoomFor(layers);
        }
        // The loop above has read the last layer by now, so the blocked cells are complete, those
        // taken by inlaid sub-boards included.
        layers.AppendTo(ChildrenOf(board));
        ChildrenOf(board).push_back(std::move(subBoards));
        SetMissingOrigins(board, group.place.origin);
        return board;
    }

    void AddTiles(const TiledLayer& layer, const std::string& boardIdentifier, BoardLayers& layers) const
    {
        for (const TiledCell& painted : layer.cells) {
            const TiledTile& tile = *painted.tile;
            layers.Paint(painted, layer);
            layers.Block(painted.cell, tile.properties, layer.place);
            // A tile without a type is only painted; one with a type also puts an object on its
            // cell.
            if (tile.type.empty()) {
                continue;
            }
            const Vec2i cell = painted.cell;
            // Adds the cell to the subject, so that an error names the spot and not just the
            // layer.
            const MapPlace place{layer.place.origin,
                                 fmt::format("{}, cell {},{}", layer.place.subject, cell.x, cell.y)};
            const std::string identifier = fmt::format("{}.{}.{}.{}", boardIdentifier, layer.name, cell.x, cell.y);
            // The object goes to the layer named by "into", or else to the one it was painted on.
            // Either name must pass LayerNamed.
            const TiledProperty* into = FindProperty(tile.properties, "into");
            layers.Place(into != nullptr ? into->value : layer.name,
                         definitions.Define(ObjectFromTile(tile, cell, painted.mirrored, place), identifier), place);
        }
    }

    void AddObjects(const TiledLayer& layer, const std::string& boardIdentifier, BoardLayers& layers,
                    Value& board) const
    {
        const bool isOnALayer = IsBoardLayer(layer.name);
        // "at" addresses the board's existing layer by its path, while "name" adds a new child to
        // hold the objects.
        Value container = Value::Map{{isOnALayer ? "at" : "name", ContainerOf(layer)}};
        definitions.Override(container, layer, boardIdentifier + "." + layer.name);
        for (const TiledObject& object : layer.objects) {
            // The cell is the one the object's position falls in: (3.5, 2.5) blocks around (3, 2).
            layers.Block(glm::floor(object.position), object.properties, object.place);
            if (isOnALayer) {
                // On a board layer the container carries just the layer's properties; the objects
                // reach the board through AppendTo.
                layers.Place(layer.name, Define(object), object.place);
            } else {
                ChildrenOf(container).push_back(Define(object));
            }
        }
        SetMissingOrigins(container, layer.place.origin);
        ChildrenOf(board).push_back(std::move(container));
    }

    std::string sceneName;
    MapDefinitions definitions;
};

}  // namespace

Value ReadMapScene(std::string_view text, const std::string& name)
{
    // The parsed map lives until Write returns, which the pointers to its tiles and layers depend
    // on.
    return SceneWriter(name).Write(ParseTiledMap(text, name));
}

}  // namespace VEXO::Castellune
