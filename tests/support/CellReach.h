// Whether a finger reaches a cell of a board as the main camera shows it, or something on the screen is in the way.
#pragma once

#include <optional>
#include <string>

#include "engine/math/Math.h"

/// What a tap in the middle half of the cell whose lower left corner is `corner` would touch instead of a board:
/// the path of a widget, or "the screen's edge". Nothing when every such tap reaches the board.
std::optional<std::string> CoverOfCell(engine::Vec2 corner);
