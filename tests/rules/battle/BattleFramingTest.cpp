#include "presentation/cameras/VirtualCamera.h"
#include "support/FramingTest.h"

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

class BattleFramingTest : public FramingTest, public testing::WithParamInterface<Framed> {
protected:
    BattleFramingTest() : FramingTest(GetParam().screen) {}
};

// The battle's own button, which reaches further in than those of the play screen, shows only once the battle has
// begun, after the framing.
TEST_P(BattleFramingTest, KeepsEveryCellClearOfTheButtons)
{
    LoadUnderPlayScreen(
        BoardYaml("Board", GetParam().cells,
                  "{ name: Cameras, children: [{ name: BattleCamera, components: { RigCamera: { enabled: false }, "
                  "VirtualCamera: {}, BattleFraming: {} } }] }, "
                  "{ name: PlayerUI, template: ui/kit/Screen, active: false, components: { CameraOverlay: {} }, "
                  "children: [{ name: GiveUp, template: ui/kit/IconButton, components: { RectTransform: "
                  "{ anchor: Left, pivot: 0.5, position: [150, 0], size: 160 } } }] }"));
    Get<VirtualCamera>("Board/Cameras/BattleCamera").SetActive(true);
    RunSeconds(2.0F);  // The blend to the battle.
    ObjectAt("Board/PlayerUI").SetActive(true);
    RunFrames(2);
    ExpectEveryCellInReach(GetParam().cells);
}

// Boards much wider or taller than the shipped ones, on the shapes of screen that matter most.
INSTANTIATE_TEST_SUITE_P(Shapes, BattleFramingTest,
                         testing::Values(Framed{{1280, 720}, {0, 0, 5, 5}}, Framed{{1280, 720}, {0, 0, 20, 10}},
                                         Framed{{1024, 768}, {0, 0, 22, 14}}, Framed{{2340, 1080}, {0, 0, 30, 12}},
                                         Framed{{2340, 1080}, {0, 0, 8, 12}}));

}  // namespace
}  // namespace VEXO::Castellune
