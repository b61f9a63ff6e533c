// What nearly every header of the game needs of the engine, usable without its namespace.
#pragma once

#include "engine/base/Errors.h"
#include "engine/base/Log.h"
#include "engine/content/DataAsset.h"
#include "engine/events/Event.h"
#include "engine/math/Color.h"
#include "engine/math/Shapes.h"
#include "engine/objects/Transform.h"

namespace VEXO {
using namespace engine;
}  // namespace VEXO
