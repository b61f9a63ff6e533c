/*
 * Fills the global type registry with one named assembly per module, each paired with the function
 * that adds that module's types. A module's own types are listed in its own `Types.cpp`; a new
 * module needs an include and an entry here.
 */
#include "app/Types.h"

#include "app/CastelluneSettings.h"
#include "board/Types.h"
#include "core/Types.h"
#include "engine/Types.h"
#include "engine/reflection/TypeRegistry.h"
#include "guidance/Types.h"
#include "legacy/Types.h"
#include "localization/Types.h"
#include "presentation/Types.h"
#include "rules/Types.h"
#include "services/Types.h"
#include "shell/Types.h"
#include "ui/Types.h"
#include "world/Types.h"

namespace VEXO::Castellune {

void RegisterAllTypes()
{
    // The reference makes the entries land in the shared registry; plain `auto` would ask for a
    // copy.
    auto& types = engine::TypeRegistry::Global();
    types.AddAssembly("engine", engine::RegisterEngineTypes);
    types.AddAssembly("core", RegisterCoreTypes);
    types.AddAssembly("legacy", RegisterLegacyTypes);
    types.AddAssembly("shell", RegisterShellTypes);
    types.AddAssembly("board", RegisterBoardTypes);
    types.AddAssembly("rules", RegisterRulesTypes);
    types.AddAssembly("presentation", RegisterPresentationTypes);
    types.AddAssembly("world", RegisterWorldTypes);
    types.AddAssembly("localization", RegisterLocalizationTypes);
    types.AddAssembly("ui", RegisterUiTypes);
    types.AddAssembly("guidance", RegisterGuidanceTypes);
    types.AddAssembly("services", RegisterServicesTypes);
    // This module has a single type, so a lambda takes the place of a register function. It
    // captures nothing, and can be called after this function has returned.
    types.AddAssembly("app", [](engine::TypeRegistry& app) { app.Add<CastelluneSettings>("CastelluneSettings"); });
}

}  // namespace VEXO::Castellune
