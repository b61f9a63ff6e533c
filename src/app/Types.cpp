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
    auto& types = engine::TypeRegistry::Global();
    engine::RegisterEngineTypes(types);
    RegisterCoreTypes(types);
    RegisterLegacyTypes(types);
    RegisterShellTypes(types);
    RegisterBoardTypes(types);
    RegisterRulesTypes(types);
    RegisterPresentationTypes(types);
    RegisterWorldTypes(types);
    RegisterLocalizationTypes(types);
    RegisterUiTypes(types);
    RegisterGuidanceTypes(types);
    RegisterServicesTypes(types);
    types.Add<CastelluneSettings>("CastelluneSettings");
}

}  // namespace VEXO::Castellune
