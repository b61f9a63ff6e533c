#include "support/FramingTest.h"

namespace VEXO::Castellune {
namespace {

class ZoneFramingTest : public FramingTest {
protected:
    ZoneFramingTest() : FramingTest({1024, 768}) {}
};

// The content gives the view its height, so a wide zone runs off a narrow screen, and under its buttons.
TEST_F(ZoneFramingTest, WidensTheViewUntilEveryCellOfTheZoneIsInReach)
{
    const Rect cells{0, 0, 14, 6};
    LoadUnderPlayScreen(BoardYaml("Board", cells,
                                  "{ name: Zone, template: cameras/Zone, position: [7, 3], "
                                  "components: { BoxCollider2D: { size: [14, 6] } } }") +
                        ", { name: Hero, position: [7, 3] }");
    RunSeconds(2.0F);  // The blend to the zone.
    ExpectEveryCellInReach(cells);
}

}  // namespace
}  // namespace VEXO::Castellune
