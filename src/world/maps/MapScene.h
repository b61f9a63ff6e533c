// Reads a Tiled map as a scene. docs/maps.md describes what a map may hold.
#pragma once

#include "core/Engine.h"
#include "engine/reflection/Value.h"

namespace VEXO::Castellune {

/// The scene document that a map stands for. `name` is the file's path in the content folder. Throws `ContentError`.
Value ReadMapScene(std::string_view text, const std::string& name);

}  // namespace VEXO::Castellune
