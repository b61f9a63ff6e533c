/*
 * Checks drawing at two levels: the DrawList that Stage fills, which needs no window, and the
 * pixels that an offscreen Window captures. The fixture writes three small pictures and loads a
 * camera; the tests then load objects, move the camera or resize the screen, and look at runs,
 * events or pixels. Text layout, tilemaps and particles are also asked directly for their results.
 */
#include "engine/content/Resources.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/CullingGroup.h"
#include "engine/graphics/DrawList.h"
#include "engine/graphics/Overlay.h"
#include "engine/graphics/Screen.h"
#include "engine/graphics/Stage.h"
#include "engine/graphics/TextLayout.h"
#include "engine/objects/Instantiate.h"
#include "engine/platform/Window.h"
#include "engine/renderers/ParticleSystem.h"
#include "engine/tilemaps/Grid.h"
#include "engine/tilemaps/Tilemap.h"
#include "support/EngineTest.h"

using namespace engine;
using testing::ElementsAre;

namespace {

// The colours are compared for equality, so a test looks at points well inside an area of one
// colour.
constexpr Pixel Red{255, 0, 0, 255};
constexpr Pixel White{255, 255, 255, 255};
constexpr Pixel Black{0, 0, 0, 255};

class Drawing : public EngineTest {
protected:
    Drawing()
    {
        WriteContent("Square.svg", R"(<svg width="128" height="128" viewBox="0 0 128 128">
            <rect width="128" height="128" fill="#FFFFFF"/></svg>)");
        WriteContent("Disc.svg", R"(<svg width="100" height="100" data-pivot="25 100" data-border="1 2 3 4">
            <circle cx="50" cy="50" r="40" fill="#FFFFFF"/></svg>)");
        // Red on the left and white on the right at every height, so a pixel tells how far the
        // texture has moved sideways.
        WriteContent("Halves.svg", R"(<svg width="128" height="128" viewBox="0 0 128 128">
            <rect width="128" height="128" fill="#FFFFFF"/><rect width="64" height="128" fill="#FF0000"/></svg>)");
        // The camera has a scene of its own and remains when a test loads its objects. Its size of
        // 5 is half the height of the view.
        LoadScene("objects: [{ name: Camera, components: { Camera: { orthographicSize: 5 } } }]", "View");
    }

    const DrawList& Draw()
    {
        // The result is the member list itself, so another call changes what an earlier result
        // shows.
        GetService<Stage>().Draw(list);
        return list;
    }

    /// The pixel of a picture that shows a point of the world.
    static Pixel At(const Bitmap& picture, float x, float y)
    {
        // Uses the camera as it stands now, so it must not have moved since the picture was taken.
        const Vec2i pixel = Camera::Main()->WorldToScreen({x, y, 0.0F});
        // Screen y counts up from the bottom and picture rows count down from the top: in a height
        // of 240, y 0 is row 239.
        return picture.At(pixel.x, picture.size.y - 1 - pixel.y);
    }

    Tilemap& PaintSquare(int side, const Asset<Tile>& tile)
    {
        LoadScene("objects: [{ name: Map, components: { Grid: {}, Tilemap: {}, TilemapRenderer: {} } }]");
        auto& tilemap = Get<Tilemap>("Map");
        for (int index = 0; index < side * side; ++index) {
            // Centred on the origin: a side of 2 paints cells -1 and 0 each way, a side of 100
            // paints -50 to 49.
            tilemap.SetTile({index % side - side / 2, index / side - side / 2, 0}, tile);
        }
        return tilemap;
    }

    static Asset<Sprite> LoadSprite(std::string_view path) { return GetResources().Load<Sprite>(path); }

    DrawList list;
};

/// Red when the cell to its right is painted too.
class JoiningTile : public Tile {
public:
    // A cell's colour depends on the cell to its right, so a change must be passed on to the left,
    // or the neighbour there would keep an outdated colour.
    void RefreshTile(Vec3i cell, Tilemap& tilemap) const override { tilemap.RefreshTile(cell - Vec3i(1, 0, 0)); }
    void GetTileData(Vec3i cell, const Tilemap& tilemap, TileData& data) const override
    {
        data.color.g = tilemap.HasTile(cell + Vec3i(1, 0, 0)) ? 0.0F : 1.0F;
    }
    std::optional<TileAnimation> GetTileAnimation(Vec3i, const Tilemap&) const override { return animation; }

    TileAnimation animation;
};

std::vector<std::string> LinesOf(std::string_view text, const TextLayout& layout)
{
    // Characters of one line share the same pen height, which groups them. The greatest height
    // comes first, so the lines run from top to bottom.
    std::map<float, std::string, std::greater<>> byHeight;
    for (std::size_t index = 0; index < layout.characters.size(); ++index) {
        const std::size_t from = layout.characters[index].offset;
        // A character reaches to the start of the next one, and the last to the end of the text,
        // so text must be the very string that was laid out.
        const std::size_t to = index + 1 < layout.characters.size() ? layout.characters[index + 1].offset : text.size();
        byHeight[layout.characters[index].pen.y] += text.substr(from, to - from);
    }
    std::vector<std::string> lines;
    for (const auto& [height, line] : byHeight) {
        lines.push_back(line);
    }
    return lines;
}

}  // namespace

TEST_F(Drawing, ReadsAPicturesPivotAndBorderAndRefusesADamagedOne)
{
    const auto disc = LoadSprite("Disc");
    // The file counts the pivot in pixels from the top, the sprite in fractions from the bottom:
    // 25 100 in a picture of 100 by 100 becomes 0.25 and 1 - 1 = 0.
    EXPECT_EQ(disc->pivot, Vec2(0.25F, 0.0F));
    EXPECT_EQ(disc->border, (SpriteBorder{1, 2, 3, 4}));
    EXPECT_EQ(Sprite::Cut(disc, {50, 0, 50, 25})->Region(), (Rect{0.5F, 0.0F, 0.5F, 0.25F}));

    // Broken markup, a picture without a size, and a pivot with one number instead of two.
    for (const char* damaged : {"<svg", "<svg/>", R"(<svg width="9" height="9" data-pivot="1"/>)"}) {
        WriteContent("Damaged.svg", damaged);
        EXPECT_THROW(LoadSprite("Damaged"), ContentError) << damaged;
    }
    EXPECT_THROW(Sprite::Decode("not a picture"), FormatError);
}

TEST_F(Drawing, SortsByLayerThenOrderThenHeightAndKeepsGroupsTogether)
{
    // Each mesh's red tells its expected place.
    LoadScene(R"(objects:
  - { name: Ui, components: { MeshRenderer: { sortingLayer: UI, sortingOrder: -9, material: { color: [7, 0, 0] } } } }
  - { name: Low, position: [0, -1], components: { MeshRenderer: { material: { color: [5, 0, 0] } } } }
  - { name: Ordered, position: [0, 3], components: { MeshRenderer: { sortingOrder: 1, material: { color: [6, 0, 0] } } } }
  - name: Group
    components: { SortingGroup: {} }
    children:
      - { name: Hat, components: { MeshRenderer: { sortingLayer: UI, material: { color: [4, 0, 0] } } } }
      - { name: Foot, position: [0, -4], components: { MeshRenderer: { sortingOrder: -1, material: { color: [2, 0, 0] } } } }
      - name: Arm
        components: { SortingGroup: {}, MeshRenderer: { sortingLayer: UI, sortingOrder: 99, material: { color: [3, 0, 0] } } }
  - { name: High, position: [0, 1], components: { MeshRenderer: { material: { color: [1, 0, 0] } } } }
  - { name: Away, position: [50, 0], components: { MeshRenderer: {} } }
  - { name: Off, components: { MeshRenderer: { enabled: false } } })");
    // At equal layer and order the greater y is drawn first: High at 1, Group at 0, Low at -1.
    // Ordered follows by its order, and Ui comes last by its layer despite the -9. Inside Group,
    // the -1 of Foot and the layer of Hat count only among its children, and Arm is a group
    // itself, so the layer and the 99 of its renderer do not count outside it. Away is out of view
    // and Off is disabled, so neither makes a run.
    std::vector<float> order;
    for (const DrawList::Run& run : Draw().Runs()) {
        order.push_back(list.Vertices()[run.firstVertex].color.r);
    }
    EXPECT_THAT(order, ElementsAre(1, 2, 3, 4, 5, 6, 7));
}

TEST_F(Drawing, TellsWhatComesIntoViewAndLeavesIt)
{
    LoadScene("objects: [{ name: Far, position: [30, 0], components: { MeshRenderer: {} } }]");
    std::string heard;
    auto& renderer = Get<Renderer>("Far");
    renderer.becameVisible.Add(nullptr, [&] { heard += "seen "; });
    renderer.becameInvisible.Add(nullptr, [&] { heard += "lost "; });
    // The centre at y 7 is above the view, which ends at 5, but the radius of 2.5 reaches down to
    // 4.5, so the sphere counts as visible.
    CullingGroup group({{{0, 7, 0}, 2.5F}});
    group.stateChanged.Add(nullptr, [&](int, bool visible) { heard += visible ? "in " : "out "; });
    EXPECT_TRUE(group.IsVisible(0));

    // At 25 the renderer at 30 comes in and the sphere goes out. 26 changes nothing and must send
    // nothing, and back at 0 both turn round.
    for (const float x : {0.0F, 25.0F, 26.0F, 0.0F, 25.0F}) {
        Camera::Main()->transform().SetPosition({x, 0, -10});
        RunFrames();
    }
    // Disabling counts as leaving the view at once, without another frame, which gives the final
    // "lost".
    renderer.SetEnabled(false);
    EXPECT_EQ(heard, "seen out lost in seen out lost ");
}

TEST_F(Drawing, ConvertsBetweenScreenAndWorld)
{
    // 400 pixels for 10 units make 40 to the unit and a view 20 units wide. The top left corner is
    // then 3 - 10 = -7 and 1 + 5 = 6, and a point 5 units right of the centre lies at 400 + 200 =
    // 600. The third value is the distance from the camera.
    Screen::SetSize({800, 400});
    Camera& camera = *Camera::Main();
    camera.transform().SetPosition({3, 1, -10});
    EXPECT_EQ(camera.ScreenToWorld(Vec2(0, 400)), Vec3(-7, 6, -10));
    EXPECT_EQ(camera.WorldToScreen({8, 1, 0}), Vec3(600, 200, 10));

    LoadScene("objects: [{ name: Grid, position: [0.1, 100.7], scale: 0.3, components: { Grid: {} } }]");
    const Grid& grid = Get<Grid>("Grid");
    // With a scale of 0.3 and an uneven offset, rounding can put a cell's corner a little below
    // its exact place, and plain rounding down would then name the neighbour.
    for (int step = -40; step < 40; ++step) {
        EXPECT_EQ(grid.WorldToCell(grid.CellToWorld({step, -step, 0})), Vec3i(step, -step, 0));
    }
}

TEST_F(Drawing, BreaksTextIntoLines)
{
    // The text in widest sets the width of the box. Blanks stay at the end of the line they
    // follow. The word before the exclamation mark would fit alone but moves down with it. A
    // single letter before a hyphen, as in e-mail, is not left behind, while par- may be. A word
    // wider than the box breaks inside, and malformed bytes are kept.
    const struct {
        const char* text;
        const char* widest;
        std::vector<std::string> lines;
    } cases[] = {
        {"the rook moves", "the rook moves", {"the rook moves"}},
        {"the rook moves", "the rook mo", {"the rook ", "moves"}},
        {"one\n\ntwo", "wide enough", {"one\n", "\n", "two"}},
        {"Très bien joué !", "Très bien joué", {"Très bien ", "joué !"}},
        {"open an e-mail", "open an e-", {"open an ", "e-mail"}},
        {"in an L-shape", "in an L-sha", {"in an ", "L-shape"}},
        {"jumps par-dessus", "jumps par-", {"jumps par-", "dessus"}},
        {"mmmmm", "mm", {"mm", "mm", "m"}},
        {"a\xC3 \xFF", "wide enough", {"a\xC3 \xFF"}},
    };
    for (const auto& c : cases) {
        const Rect box{0, 0, MeasureText(c.widest, {}).x, 500};
        EXPECT_EQ(LinesOf(c.text, LayOutText(c.text, {}, box)), c.lines);
    }
}

TEST_F(Drawing, ShrinksTextToFitAndAlignsIt)
{
    TextStyle style{.size = 60, .minSize = 10, .alignment = TextAnchor::UpperRight};
    const Rect box{10, 20, 200, 300};
    // At 60 the word is too wide for 200, so the size falls until it nearly fills the width. Its
    // upper right corner then meets that of the box, at 210 and 320.
    const TextLayout shrunk = LayOutText("Schachmattstellung", style, box);
    EXPECT_EQ(shrunk.lineCount, 1) << "a word shrinks rather than breaks";
    EXPECT_THAT(shrunk.bounds.width, testing::FloatNear(195, 6));
    EXPECT_TRUE(glm::distance(shrunk.bounds.Max(), box.Max()) < 0.01F);

    // The size stops at minSize, whether or not the word fits.
    style.minSize = 50;
    EXPECT_EQ(LayOutText("Schachmattstellung", style, box).fontSize, 50);
}

// A font may give ink to a character that Unicode says draws nothing, such as the soft hyphen in a pasted name; its
// picture would be of no width, which cannot be read.
TEST_F(Drawing, CharactersThatTakeNoRoomDrawNothing)
{
    EXPECT_FLOAT_EQ(MeasureText("Ada\u00ADLee\u2060", {}).x, MeasureText("AdaLee", {}).x);
    // C++ leaves the escapes in a raw string alone; YAML decodes them inside the double quotes.
    LoadScene(R"(objects: [{ name: Name, scale: 3, components: { TextMesh: { text: "Ada\u00ADLee\u200D" } } }])");
    Window window(Window::Kind::Offscreen, "Test");
    EXPECT_GT(std::ranges::count(window.Capture().pixels, White), 0) << "the letters are drawn";
}

TEST_F(Drawing, AsksTilesAgainWhenANeighbourChangesAndAnimatesThem)
{
    const auto tile = GetResources().Create<JoiningTile>();
    // The 2 is pictures per second: each shows for 0.5 s, so after 0.6 s the second one is up.
    tile->animation = {{LoadSprite("Square"), LoadSprite("Disc")}, 2.0F};
    Tilemap& tilemap = PaintSquare(2, tile);
    const Vec3i cell(-1, 0, 0);
    EXPECT_EQ(tilemap.GetTileData(cell)->color.g, 0.0F);
    // Removes the right-hand neighbour of the cell, which must be asked again although it was not
    // itself changed.
    tilemap.SetTile({0, 0, 0}, nullptr);
    EXPECT_EQ(tilemap.GetTileData(cell)->color.g, 1.0F);

    EXPECT_EQ(tilemap.GetSprite(cell)->name, "Square");
    RunSeconds(0.6F);
    EXPECT_EQ(tilemap.GetSprite(cell)->name, "Disc");
    EXPECT_EQ(Instantiate(Handle(&tilemap)).OccupiedCells(), tilemap.OccupiedCells());
}

TEST_F(Drawing, ShowsOnlyTheTilesInViewAndNoSeamAtAnySize)
{
    const auto tile = GetResources().Create<Tile>();
    tile->sprite = LoadSprite("Square");
    PaintSquare(100, tile);
    // About one run for each tile near the view, 18 to 20 columns by 10 to 12 rows, out of 10000
    // painted cells.
    EXPECT_THAT(Draw().Runs().size(), testing::AllOf(testing::Ge(18 * 10), testing::Le(20 * 12)));

    Window window(Window::Kind::Offscreen, "Test");
    Screen::SetSize({333, 217});
    // Uneven positions and sizes put tile edges between pixels, where a gap would let the
    // background through. At 13.1 the view is about 40 units wide, still inside the 100 that are
    // painted.
    Camera::Main()->transform().SetPosition({0.137F, -0.411F, 0});
    for (const float size : {0.3F, 1.7F, 4.9F, 13.1F}) {
        Camera::Main()->SetOrthographicSize(size);
        EXPECT_EQ(std::ranges::count(window.Capture().pixels, White), 333 * 217) << size;
        EXPECT_EQ(window.DrawCalls(), 1);
    }
}

TEST_F(Drawing, ScrollsATextureAcrossItsSeamAndLeavesNoDarkFringe)
{
    LoadScene(R"(objects:
  - name: Water
    scale: 8
    components: { MeshRenderer: { material: { mainTexture: Halves, textureOffset: [-7.25, 0.4] } } })");
    Window window(Window::Kind::Offscreen, "Test");
    Screen::SetSize({320, 240});
    Overlay::Drawing().Add(nullptr, [](Overlay& overlay) { overlay.FillRect({0, 0, 4, 4}, Color::White()); });
    // Water spans -4 to 4, and an offset of -7.25 shifts like 0.75. At x -3 the texture is read at
    // 0.125 + 0.75 = 0.875, which is white; at -1 it is 1.125, which wraps to 0.125, red; at 1 it
    // is 0.375, red; at 3 it is 0.625, white. 5 lies outside and shows the background.
    const Bitmap water = window.Capture();
    EXPECT_EQ(At(water, -3, 3), White);
    EXPECT_EQ(At(water, -1, -3), Red);
    EXPECT_EQ(At(water, 1, 3), Red);
    EXPECT_EQ(At(water, 3, 0), White);
    EXPECT_EQ(At(water, 5, 0), Black);
    EXPECT_EQ(water.At(1, 1), White);

    ObjectAt("Water").SetActive(false);
    LoadScene("objects: [{ name: Disc, scale: 3.3, rotation: 20, components: { SpriteRenderer: { sprite: Disc } } }]",
              "B");
    // White on white: the edge of the turned disc has partly covered pixels, which would darken if
    // the transparent surroundings were blended in as black.
    Camera::Main()->backgroundColor = Color::White();
    EXPECT_GE(std::ranges::min(window.Capture().pixels, {}, &Pixel::r).r, 253);
}

TEST_F(Drawing, DrawsEverythingWhenThePicturesOutgrowTheAtlas)
{
    // 40 pictures of a million pixels each, side by side in their first pixels.
    constexpr int Count = 40;
    Screen::SetSize({Count, 4});
    Overlay::Drawing().Add(nullptr, [&](Overlay& overlay) {
        for (int index = 0; index < Count; ++index) {
            const std::string name = fmt::format("Large{}", index);
            // Each picture is written and loaded for the first time in the middle of the drawing,
            // after others have already been used.
            WriteContent(name + ".svg", fmt::format(R"(<svg width="1000" height="1000">
                <rect width="9" height="9" fill="#{:02X}0000"/></svg>)",
                                                    index + 1));
            // Each rectangle starts one pixel further right and covers the earlier ones from there
            // on, so column 5 keeps the first pixel of picture 5, whose red is 6. Counting from 1
            // keeps an empty picture from passing as the first.
            overlay.FillRect({static_cast<float>(index), 0, 1000, 1000}, Color::White(), LoadSprite(name));
        }
    });
    const Bitmap picture = Window(Window::Kind::Offscreen, "Test").Capture();
    for (int index = 0; index < Count; ++index) {
        EXPECT_EQ(picture.At(index, 1).r, index + 1);
    }
}

TEST_F(Drawing, PausesStopsAndRestartsParticlesWithTheirChildren)
{
    LoadScene(R"(objects:
  - name: Fountain
    components: { ParticleSystem: { emissionRate: 30, life: 2 } }
    children: [{ name: Puff, components: { ParticleSystem: { emissionRate: 0, burst: 5, loop: false, life: 1.5 } } }])");
    auto& fountain = Get<ParticleSystem>("Fountain");
    auto& puff = Get<ParticleSystem>("Fountain/Puff");
    // One second at 30 a second gives 30 particles, none of them yet at the end of its 2 s.
    // Paused, five more seconds neither add nor age any, and Puff halts with its parent.
    RunSeconds(1);
    fountain.Pause();
    RunSeconds(5);
    EXPECT_FALSE(puff.IsPlaying());
    EXPECT_NEAR(fountain.ParticleCount(), 30, 1);
    // The five of Puff are 1 s into their 1.5 s. They are counted before another frame runs, so a
    // new burst would show as 10.
    fountain.Play();
    EXPECT_EQ(puff.ParticleCount(), 5) << "resuming does not burst again";

    // Ends the emission only: Fountain counts as playing until its last particle dies, at most 2 s
    // later, which the 2.5 s below cover.
    fountain.Stop();
    RunSeconds(0.5F);
    EXPECT_TRUE(fountain.IsPlaying()) << "the live particles live on";
    RunSeconds(2);
    EXPECT_FALSE(fountain.IsPlaying());
    EXPECT_EQ(puff.ParticleCount(), 0);
    // Both have run out by now, so Play begins afresh, and the burst comes at once, without a
    // frame.
    fountain.Play();
    EXPECT_EQ(puff.ParticleCount(), 5);
}
