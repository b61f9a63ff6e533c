#pragma once

#include "core/Engine.h"

namespace VEXO::Castellune {

/// Takes from a copy of a board item all that makes it part of the game: its saver, sounds, beacon, item and piece.
/// What draws and animates it stays.
void ReduceToPicture(SceneObject& copy);

}  // namespace VEXO::Castellune
