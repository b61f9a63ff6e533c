#include <fmt/format.h>

#include "engine/graphics/Screen.h"
#include "presentation/cameras/VirtualCamera.h"
#include "support/CellReach.h"
#include "support/DrawnBoardTest.h"

namespace VEXO::Castellune {
namespace {

struct Framed {
    Vec2i screen;
    Rect cells;
};

void PrintTo(const Framed& framed, std::ostream* out)
{
    *out << fmt::format("{}x{}, {} by {}", framed.screen.x, framed.screen.y, framed.cells.width, framed.cells.height);
}

class BattleFramingTest : public DrawnBoardTest, public testing::WithParamInterface<Framed> {
protected:
    BattleFramingTest() : before(Screen::Width(), Screen::Height())
    {
        GetScenes().FillPersistent(*GetResources().FindDocument("Persistent"));
    }
    ~BattleFramingTest() override { Screen::SetSize(before); }

    /// The play screen over a battle board with `cells`, seen through the board's own camera.
    void Show(Rect cells)
    {
        LoadScene(
            "objects: [{ name: Main, components: { Camera: {}, CameraBrain: {}, CameraSystemInstaller: {}, "
            "CameraSystem: {} } }, "
            "{ name: InventorySystem, components: { InventorySystemInstaller: {}, InventorySystem: {} } }, "
            "{ name: OutfitSystem, template: items/OutfitSystem }, "
            "{ name: PlayScreen, template: ui/play/PlayScreen }, " +
            BoardYaml("Board", cells,
                      "{ name: Cameras, children: [{ name: BattleCamera, components: { RigCamera: { enabled: false }, "
                      "VirtualCamera: {}, BattleFraming: {} } }] }") +
            "]");
        RunFrames(2);
        Get<VirtualCamera>("Board/Cameras/BattleCamera").SetActive(true);
        RunSeconds(2.0F);  // The blend to the battle.
    }

    const Vec2i before;
};

TEST_P(BattleFramingTest, KeepsEveryCellClearOfTheButtons)
{
    const Framed& framed = GetParam();
    Screen::SetSize(framed.screen);
    Show(framed.cells);
    for (float x = framed.cells.x; x < framed.cells.Max().x; ++x) {
        for (float y = framed.cells.y; y < framed.cells.Max().y; ++y) {
            if (const auto cover = CoverOfCell({x, y})) {
                ADD_FAILURE() << fmt::format("{} covers cell {}, {}", *cover, x, y);
            }
        }
    }
}

// Boards much wider or taller than the shipped ones, on the shapes of screen that matter most.
INSTANTIATE_TEST_SUITE_P(Shapes, BattleFramingTest,
                         testing::Values(Framed{{1280, 720}, {0, 0, 5, 5}}, Framed{{1280, 720}, {0, 0, 20, 10}},
                                         Framed{{1024, 768}, {0, 0, 22, 14}}, Framed{{2340, 1080}, {0, 0, 30, 12}},
                                         Framed{{2340, 1080}, {0, 0, 8, 12}}));

}  // namespace
}  // namespace VEXO::Castellune
