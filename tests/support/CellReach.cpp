/*
 * Probes an area of the board with evenly spread taps and reports the first obstacle it meets.
 * Each point is taken from the world to the screen through the main camera, then tested against
 * the screen's edges and the event system's raycast, so the answer holds for the current camera
 * and screen size.
 */
#include "support/CellReach.h"

#include "board/model/Board.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Screen.h"
#include "engine/input/EventSystem.h"
#include "engine/ui/Canvas.h"

using namespace engine;

std::optional<std::string> CoverOfArea(const Rect& area, Vec2i taps)
{
    const Rect screen{0.0F, 0.0F, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
    for (int column = 0; column < taps.x; ++column) {
        for (int row = 0; row < taps.y; ++row) {
            // Taps sit in the middle of equal parts, never on the border. Two taps across a cell
            // fall at 0.25 and 0.75 of its width.
            const Vec2 place = (Vec2(column, row) + 0.5F) / Vec2(taps);
            const Vec2 point(Handle(Camera::Main())->WorldToScreen(Vec3(area.Min() + place * area.Size(), 0.0F)));
            if (!screen.Contains(point)) {
                return "the screen's edge";
            }
            // Hitting nothing at all counts as free, just like hitting the board.
            const SceneObject* hit = GetEventSystem().Raycast(point);
            // A battle's own screen lies below its board, but a tap on it reaches a button rather than a cell.
            if (hit != nullptr && (hit->GetComponentInParent<VEXO::Castellune::Board>() == nullptr ||
                                   hit->GetComponentInParent<Canvas>() != nullptr)) {
                return hit->Path();
            }
        }
    }
    return std::nullopt;
}
