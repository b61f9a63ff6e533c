// Whether a finger reaches a part of a board as the main camera shows it, or something on the screen is in the way.
#pragma once

#include <optional>
#include <string>

#include "engine/math/Shapes.h"

/// What a tap at one of the points of a grid of `taps` spread evenly over `area`, in world units, would touch instead
/// of a board: the path of a widget, or "the screen's edge". Nothing when every such tap reaches the board.
std::optional<std::string> CoverOfArea(const engine::Rect& area, engine::Vec2i taps);

/// The same for the middle half of the cell whose lower left corner is `corner`.
inline std::optional<std::string> CoverOfCell(engine::Vec2 corner)
{
    return CoverOfArea({corner.x, corner.y, 1.0F, 1.0F}, {2, 2});
}
