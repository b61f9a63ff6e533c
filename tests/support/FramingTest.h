// The fixture for tests of how the views frame a board: the play screen over it, on a screen of the test's size.
#pragma once

#include <fmt/format.h>

#include "engine/graphics/Screen.h"
#include "support/CellReach.h"
#include "support/DrawnBoardTest.h"

namespace VEXO::Castellune {

class FramingTest : public DrawnBoardTest {
protected:
    explicit FramingTest(Vec2i screen)
    {
        engine::Screen::SetSize(screen);
        StartServices();
    }

    /// Beside `objects`: the camera following "Hero", who stands at the origin, and the play screen with its services.
    void LoadUnderPlayScreen(const std::string& objects)
    {
        LoadScene(
            "objects: [{ name: Hero }, { name: Main, components: { Camera: {}, CameraBrain: {}, CameraSystemInstaller: "
            "{}, "
            "CameraSystem: { follow: /Hero } } }, "
            "{ name: InventorySystem, components: { InventorySystemInstaller: {}, InventorySystem: {} } }, "
            "{ name: OutfitSystem, template: items/OutfitSystem }, "
            "{ name: PlayScreen, template: ui/play/PlayScreen }, " +
            objects + "]");
        RunFrames(2);
    }

    static void ExpectEveryCellInReach(Rect cells)
    {
        for (float x = cells.x; x < cells.Max().x; ++x) {
            for (float y = cells.y; y < cells.Max().y; ++y) {
                if (const auto cover = CoverOfCell({x, y})) {
                    ADD_FAILURE() << fmt::format("{} covers cell {}, {}", *cover, x, y);
                }
            }
        }
    }
};

}  // namespace VEXO::Castellune
