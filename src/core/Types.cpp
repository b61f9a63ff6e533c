/*
 * Registers the core's screen-orientation and timer types with the engine's type registry, each
 * under its own class name.
 */
#include "core/Types.h"

#include "core/screen/ScreenOrientationManager.h"
#include "core/timers/SmartTimerMgr.h"
#include "engine/reflection/TypeRegistry.h"

namespace VEXO::Castellune {

void RegisterCoreTypes(engine::TypeRegistry& types)
{
    types.Add<ScreenOrientationManager>("ScreenOrientationManager");
    types.Add<SmartTimerInstaller>("SmartTimerInstaller");
    types.Add<SmartTimerMgr>("SmartTimerMgr");
}

}  // namespace VEXO::Castellune
