/*
 * Checks how a Tiled map text becomes a scene with boards, and how faults in it are reported.
 * LoadMap wraps the layers of a test in a small fixed map, has ReadMapScene parse it and loads the
 * result next to the scene World; the tests then look up the built objects by path or name.
 * MapProbe is a component made for these tests, whose fields receive properties of differing
 * kinds. The last three tests hold tables of bad input and compare parts of the error text,
 * including file and line, so the line breaks in the map text matter.
 */
#include "engine/picking/Collider.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/renderers/SpriteRenderer.h"
#include "engine/tilemaps/Tilemap.h"
#include "presentation/effects/Line.h"
#include "support/DrawnBoardTest.h"
#include "world/maps/MapScene.h"

namespace VEXO::Castellune {
namespace {

using testing::ElementsAre;

// Has a field for each way a property can be filled: plain text, a link to an object, a list of
// links and a list of cells.
struct MapProbe : Component {
    // The names given here are the ones maps use after "MapProbe."; a name not described, such as
    // MapProbe.mood, is refused on loading.
    static void Describe(TypeBuilder<MapProbe>& type)
    {
        type.Base<Component>()
            .Field("text", &MapProbe::text)
            .Field("link", &MapProbe::link)
            .Field("links", &MapProbe::links)
            .Field("cells", &MapProbe::cells);
    }

    std::string text;
    Handle<SceneObject> link;
    std::vector<Handle<Transform>> links;
    std::vector<Vec3i> cells;
};

class Maps : public DrawnBoardTest {
protected:
    Maps()
    {
        // Must come before the first map or template that names the component.
        Register<MapProbe>("MapProbe");
        // The maps of LoadMap name World as their parent, so a scene of that name has to be loaded
        // beforehand.
        LoadScene("objects: [{ name: Services, components: { AudioSystem: {}, AudioSystemInstaller: {} } }]", "World");
    }

    /// A map of 3 by 2 cells from (-1, 10), whose group "Board" begins on line 4 and holds `layers`.
    void LoadMap(const std::string& layers, const std::string& tileset = "Beach")
    {
        const std::string map = fmt::format(R"(<map width="3" height="2" tilewidth="100" tileheight="100">
<properties><property name="origin" value="[-1, 10]"/><property name="parent" value="World"/></properties>
<tileset firstgid="1" source="../tilesets/{}.tsx"/>
<group name="Board">
{}
</group></map>)",
                                            tileset, layers);
        // Additive loading keeps World and its services in place.
        GetScenes().LoadNow("Test", ReadMapScene(map, "scenes/Test.tmx"), LoadSceneMode::Additive);
    }

    // The tiles are given row by row from the top, so with this map the first three numbers are
    // the cells at y 11 and the next three those at y 10.
    static std::string Painted(std::string_view name, std::string_view csv)
    {
        return fmt::format(R"(<layer name="{}"><data encoding="csv">{}</data></layer>)", name, csv);
    }

    static std::string Property(std::string_view name, std::string_view value, std::string_view type = "string")
    {
        return fmt::format(R"(<properties><property name="{}" type="{}" value="{}"/></properties>)", name, type, value);
    }

    /// The map's two rows, with a '#' where `board` can be walked on.
    static std::string Walkable(const Board& board)
    {
        std::string rows;
        // Goes from the top row down, so the result can be held against the CSV text as it is
        // written.
        for (const int y : {11, 10}) {
            for (const int x : {-1, 0, 1}) {
                rows += board.IsNavigableCell(x, y, false) ? '#' : '.';
            }
            rows += y == 11 ? " " : "";
        }
        return rows;
    }
};

TEST_F(Maps, GroundIsPaintedOnceAndSceneryBlocksIt)
{
    // Worked through by cell: tile 1 is painted and can be walked on, tile 2 is painted but
    // cannot, and tile 3 can be walked on but is not painted. That gives "##. #.#" for the ground
    // alone. Tile 14 then stands as a prop on 0, 11 and blocks it, which leaves "#.. #.#", while
    // tile 19 on -1, 10 lies flat and blocks nothing.
    LoadMap(Painted("Scenery", "0,14,0, 19,0,0") + Painted("Ground", "1,1,0, 1,2,3"));
    EXPECT_EQ(Walkable(Get<Board>("Board")), "#.. #.#");
    // The four ground layers occupy the same four cells, so the cell of tile 3 at 1, 10 must be
    // missing from them all.
    for (const std::string layer : {"Foam", "Cliff", "Ground", "Rim"}) {
        EXPECT_THAT(Get<Tilemap>("Board/Layers/" + layer).OccupiedCells(),
                    ElementsAre(Vec3i(-1, 10, 0), Vec3i(0, 10, 0), Vec3i(-1, 11, 0), Vec3i(0, 11, 0)));
    }
    // A prop is placed at the centre of its cell, half a unit in from the corner 0, 11.
    EXPECT_EQ(Get<Transform>("Board/Layers/Scenery/Prop@0,11").Position(), Vec3(0.5F, 11.5F, 0.0F));
    EXPECT_EQ(Get<SpriteRenderer>("Board/Layers/GroundOver/Flat@-1,10/Body").sprite->name, "Towel");
}

TEST_F(Maps, ANestedGroupIsASubBoard)
{
    WriteContent("test/Arena.yaml", "{ template: boards/Board, components: { MapProbe: { text: arena } } }");
    // The inner group covers three cells of the outer board's full ground. Being inlaid, it takes
    // them over, so the two walkable patterns are exact opposites: ".## ..#" inside and "#.. ##."
    // outside.
    LoadMap(Painted("Ground", "1,1,1, 1,1,1") + R"(<group name="Arena"><properties>
<property name="template" value="test/Arena"/><property name="inlaid" value="true"/>
<property name="Board.interior" type="bool" value="true"/></properties>)" +
            Painted("Ground", "0,1,1, 0,0,1") + "</group>");
    const Board& arena = *Get<Board>("Board").SubBoards().at(0);
    EXPECT_TRUE(arena.IsInterior());
    // The text comes from the template, which shows that the group's own properties add to it and
    // do not replace it.
    EXPECT_EQ(arena.GetComponent<MapProbe>()->text, "arena");
    EXPECT_EQ(Walkable(arena), ".## ..#");
    EXPECT_EQ(Walkable(Get<Board>("Board")), "#.. ##.");
}

TEST_F(Maps, PropertiesOverrideTemplatesAndLinkObjects)
{
    // Object 7 links to 8 and 9, which come later in the text, so links can be resolved only once
    // the objects are known. The gid 2147483660 is 2147483648 + 12, that is tile 12 with the
    // mirror flag set.
    LoadMap(Painted("Ground", "1,1,1, 1,1,1") + R"(
<objectgroup name="Scenery">
 <object id="7" name="Rock" type="scenery/Prop" x="210" y="30"><properties>
  <property name="Body:SpriteRenderer.color" type="color" value="#80ff0000"/>
  <property name="Body:scale" value="[2, 3]"/>
  <property name="MapProbe.link" type="object" value="8"/>
  <property name="MapProbe.links[0]" type="object" value="9"/>
  <property name="MapProbe.links[1]" value="//Board"/>
  <property name="MapProbe.text" value="$id"/>
  <property name="children" value="[{ name: Moss }]"/>
  <property name="offset" value="[0, 0.25]"/>
 </properties><point/></object>
 <object id="8" gid="2147483660" x="-50" y="200" width="200" height="200"/>
</objectgroup>
<objectgroup name="Cameras"><object id="9" name="Zone" x="0" y="0" width="300" height="100"/></objectgroup>)");
    const auto& rock = Get<MapProbe>("Board/Layers/Scenery/Rock");
    // x 210 is 2.1 cells from the left edge at -1 and falls in cell 1, so the centre is 1.5. y 30
    // falls in the top row, centre 11.5, and the offset adds 0.25.
    EXPECT_EQ(rock.transform().Position(), Vec3(1.5F, 11.75F, 0.0F));
    // "$id" is replaced by the scene's name and the object's id.
    EXPECT_EQ(rock.text, "Test.7");
    // The colour is written with alpha first: 80 is 128 of 255, followed by full red.
    EXPECT_THAT(rock.GetComponentInChildren<SpriteRenderer>()->color, NearColor(Color{1, 0, 0, 128 / 255.0F}));
    EXPECT_EQ(rock.object().Find("Body")->transform().LocalScale(), Vec3(2, 3, 1));
    EXPECT_NE(rock.object().Find("Moss"), nullptr);

    EXPECT_EQ(rock.link->name, "Tree8");
    // Tile objects are anchored at their bottom left corner. From x -50 with width 200 the middle
    // is at 50, half a cell from the left edge, so -0.5. The bottom edge at 200 closes the lower
    // row, whose centre is 10.5.
    EXPECT_EQ(rock.link->transform().Position(), Vec3(-0.5F, 10.5F, 0.0F));
    // The mirror flag ends up as a negative x scale.
    EXPECT_EQ(rock.link->transform().LocalScale().x, -1.0F);
    EXPECT_EQ(Walkable(Get<Board>("Board")), "### .##");

    // Asserted and not merely expected, because the first link is followed right below.
    ASSERT_THAT(rock.links, ElementsAre(&Get<Transform>("Board/Cameras/Zone"), &Get<Transform>("Board")));
    const Bounds zone = rock.links[0]->GetComponent<BoxCollider2D>()->WorldBounds();
    // Map y runs down and world y runs up, so the top edge at 0 becomes 12 and the bottom edge at
    // 100 becomes 11.
    EXPECT_EQ(Vec2(zone.Min()), Vec2(-1, 11));
    EXPECT_EQ(Vec2(zone.Max()), Vec2(2, 12));
}

TEST_F(Maps, AShapeGoesWhereAPropertyWantsIt)
{
    // The fragment also closes the object, so a test puts the opening tag and any properties
    // before it.
    const std::string line = R"(<polyline points="0,0 200,0 200,100"/></object>)";
    LoadMap(R"(<objectgroup name="Ways"><object id="1" name="Shore" x="50" y="50">)" + line +
            R"(<object id="2" name="Patrol" x="50" y="50">)" + Property("MapProbe.cells", "$cells") + line +
            "</objectgroup>");
    // Points stay relative to the object, are divided by the tile size of 100 and have y turned
    // round: 200,100 becomes 2, -1.
    EXPECT_THAT(Get<Line>("Board/Ways/Shore").Points(), ElementsAre(Vec2(0, 0), Vec2(2, 0), Vec2(2, -1)));
    // With "$cells" the points become board cells instead. From 50,50 the last point is at
    // 250,150, which is 2.5 columns and 1.5 rows in, hence cell 1, 10.
    EXPECT_THAT(Named<MapProbe>("Patrol").cells, ElementsAre(Vec3i(-1, 11, 0), Vec3i(1, 11, 0), Vec3i(1, 10, 0)));
    // The property has used up the shape, so no line is drawn as well.
    EXPECT_EQ(Named<MapProbe>("Patrol").GetComponent<Line>(), nullptr);
}

TEST_F(Maps, AFaultIsReportedWithItsPlace)
{
    const auto guard = [](const std::string& attributes, const std::string& inside = {}) {
        return "<objectgroup name='Pieces'>\n<object id='3' name='Guard' " + attributes + ">" + inside +
               "</object></objectgroup>";
    };
    // Several numbers sit just past a limit. 4294967297 is 2^32 + 1 and would pass as tile 1 if
    // cut to 32 bits; 2147483747 is the mirror flag plus 99, so the error gives both the tile and
    // the number as written; 268435455 is the highest tile, and a firstgid of 1 pushes it over.
    // The text 1e39 is too large for a float and so counts as no number. Faults in the map text
    // are placed by layer and object, those met while building the object by its path in the
    // scene.
    const struct {
        std::string layers;
        const char* error;
        const char* tileset = "Beach";
    } cases[] = {
        {"<layer", "scenes/Test.tmx:6: "},
        {"", "Test.tmx:3: there is no tileset '../Outside.tsx'", "../../Outside"},
        {Painted("Ground", "1,1"), "Test.tmx:5: in layer 'Ground': it has 2 tiles, but the map is 3 by 2"},
        {Painted("Ground", "1,1,1, 1,x,1"), "in layer 'Ground': 'x' in row 2 is no tile"},
        {Painted("Ground", "1,1,1, 1,99,1"), "in layer 'Ground': no tileset has the tile 99"},
        {Painted("Ground", "1,1,1, 1,2147483747,1"), "no tileset has the tile 99, written 2147483747 with its flips"},
        {Painted("Ground", "1,1,1, 1,4294967297,1"), "in layer 'Ground': '4294967297' in row 2 is no tile"},
        {Painted("Ground", "1,1,1, 1,-1,1"), "in layer 'Ground': '-1' in row 2 is no tile"},
        {guard("gid='4294967297'"), "object 'Guard': its gid '4294967297' is no whole number from 0 to 4294967295"},
        {guard("gid='1x'"), "object 'Guard': its gid '1x' is no whole number"},
        {guard("x='1e39'"), "object 'Guard': its x is no number"},
        {"", "Wide.tsx:1: its id '4294967297' is no whole number from 0 to 268435455", "Wide"},
        {Painted("Trees", "11,0,0, 0,0,0"), "in layer 'Trees', cell -1,11: a board has no layer 'Trees'"},
        {"<layer name='Ground'><data encoding='base64'/></layer>", "must be CSV"},
        {guard("x='left'"), "Test.tmx:6: in layer 'Pieces', object 'Guard': its x is no number"},
        {guard("", Property("MapProbe.link", "4", "object")), "object 'Guard': MapProbe.link: there is no object 4"},
        {guard("", Property("MapProbe.cells", "[1,")), "Test.tmx:6: in layer 'Pieces', object 'Guard': MapProbe.cells"},
        {guard("type='nobody/Knows'"), "Test.tmx:6: in Test/Board/Layers/Pieces/Guard: template"},
        {guard("", Property("MapProbe.mood", "1")), "Test.tmx:6: in Test/Board/Layers/Pieces/Guard: MapProbe has no"},
        {"", "Far.tsx:1: its id 268435455 after the firstgid 1 makes the tile 268435456, beyond the 268435455", "Far"},
        {Painted("Ground", "1,1,1, 1,1073741825,1"),
         "in layer 'Ground': the tile 1 is written 1073741825, flipped upside down or turned; only a mirror is shown"},
        {Painted("Ground", "1,1,1, 1,536870913,1"), "the tile 1 is written 536870913, flipped upside down or turned"},
        {Painted("Ground", "1,1,1, 1,268435457,1"), "the tile 1 is written 268435457, flipped upside down or turned"},
        {guard("gid='1073741836'"), "object 'Guard': the tile 12 is written 1073741836, flipped upside down"},
        {Painted("Ground", "1,1,1, 1,2147483649,1"),
         "in layer 'Ground': the tile 1 in row 2 is mirrored, but it only paints the ground, which shows no mirror"},
    };
    // The two tilesets serve the cases that name Wide and Far; their faults must be reported with
    // the tileset's file and not the map's.
    WriteContent("tilesets/Wide.tsx", "<tileset><tile id='4294967297'/></tileset>");
    WriteContent("tilesets/Far.tsx", "<tileset><tile id='268435455'/></tileset>");
    for (const auto& c : cases) {
        EXPECT_THAT([&] { LoadMap(c.layers, c.tileset); },
                    testing::ThrowsMessage<ContentError>(testing::HasSubstr(c.error)));
    }
}

TEST_F(Maps, ASizeBeyondWhatACellHoldsIsRefusedAsWritten)
{
    // The first cell of the map, written as a list, from which the last one is worked out with the
    // width and height.
    const auto origin = [](const char* cell) {
        return fmt::format(R"(<properties><property name="origin" value="{}"/></properties>)", cell);
    };
    // The numbers in the errors must be those of the text. A width of 4294967297 must not shrink
    // to 1, nor "2abc" be read as 2. From 2147483647 a width of 2 ends at 2147483648, which an int
    // cannot hold, so the sum has to be made in a wider type.
    const struct {
        const char* geometry;
        std::string inside;
        const char* error;
    } cases[] = {
        {R"(width="4294967297" height="1" tilewidth="100")", "",
         "Big.tmx:1: its width '4294967297' is no whole number from 1 to 2147483647"},
        {R"(width="2abc" height="1" tilewidth="100")", "", "its width '2abc' is no whole number"},
        {R"(width="2" height="1" tilewidth="-100")", "", "its tilewidth '-100' is no whole number from 1"},
        {R"(width="2" height="1" tilewidth="100")", origin("[2147483647, 0]"),
         "Big.tmx:1: its cells from 2147483647, 0 to 2147483648, 0 reach beyond the cells from -4194304 to 4194303 "
         "that a board holds"},
        {R"(width="2" height="1" tilewidth="100")", origin("[4194303, 0]"), "its cells from 4194303, 0 to 4194304, 0"},
        {R"(width="2" height="1" tilewidth="100")", origin("[0, -2147483648]"),
         "from 0, -2147483648 to 1, -2147483648"},
        {R"(width="2147483647" height="1" tilewidth="100")", "", "its cells from 0, 0 to 2147483646, 0 reach beyond"},
    };
    for (const auto& c : cases) {
        const std::string map = fmt::format(R"(<map {} tileheight="100">{}</map>)", c.geometry, c.inside);
        // Reading alone must refuse the map; nothing is loaded here.
        EXPECT_THAT([&] { ReadMapScene(map, "scenes/Big.tmx"); },
                    testing::ThrowsMessage<ContentError>(testing::HasSubstr(c.error)))
            << c.geometry;
    }
    // The counterpart on the limit: from 4194302 a width of 2 ends at 4194303, the last cell
    // allowed, and y starts at the lowest, -4194304.
    const std::string edge = fmt::format(R"(<map width="2" height="2" tilewidth="1" tileheight="1">{}</map>)",
                                         origin("[4194302, -4194304]"));
    EXPECT_NO_THROW(ReadMapScene(edge, "scenes/Big.tmx"));
}

TEST_F(Maps, APositionOffEveryBoardIsRefusedWithItsPlace)
{
    const auto guard = [](const std::string& attributes, const std::string& inside = {}) {
        return "<objectgroup name='Pieces'>\n<object id='3' name='Guard' " + attributes + ">" + inside +
               "</object></objectgroup>";
    };
    // Only the first case compares the sentence to its end; the others check the position alone.
    const std::string beyond = "beyond the cells from -4194304 to 4194303 that a board holds";
    // These values are valid numbers, so the check on numbers lets them through and the position
    // has to be tested. Pixels are divided by 100, so 1e30 gives about 1e28 cells, while an offset
    // is already in cells and stays 1e30. The object with a width of 1e38 starts on the board and
    // is refused for its far corner, and the polyline for its second point. The digits printed are
    // those of a float, hence 1.0000001e+28.
    const struct {
        std::string layers;
        std::string error;
    } cases[] = {
        {guard("x='1e30' y='0'"),
         "Test.tmx:6: in layer 'Pieces', object 'Guard': it lies at 1.0000001e+28, 12 in cells, " + beyond},
        {guard("x='0' y='-1e30'"), "object 'Guard': it lies at -1, 1.0000001e+28 in cells"},
        {guard("gid='12' x='419430400' y='100' width='100' height='100'"), "it lies at 4194304, 10 in cells"},
        {guard("x='0' y='0' width='1e38' height='100'"), "object 'Guard': it lies at 1e+36, 11 in cells"},
        {guard("x='0' y='0'", "<polyline points='0,0 1e30,0'/>"),
         "object 'Guard': it lies at 1.0000001e+28, 12 in cells"},
        {guard("", Property("offset", "[0, 1e30]")), "object 'Guard': it lies at -0.5, 1e+30 in cells"},
        {guard("", Property("blocks", "[[2147483647, 0]]")), "object 'Guard': it lies at 2147483600, 12.5"},
        {guard("", Property("blocks", "[[0, -2147483648]]")), "object 'Guard': it lies at -0.5, -2147483600"},
    };
    for (const auto& c : cases) {
        EXPECT_THAT([&] { LoadMap(c.layers); }, testing::ThrowsMessage<ContentError>(testing::HasSubstr(c.error)))
            << c.layers;
    }
}

}  // namespace
}  // namespace VEXO::Castellune
