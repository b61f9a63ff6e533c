#include "ui/Types.h"

#include "engine/reflection/TypeRegistry.h"
#include "ui/widgets/TimedAutodestroy.h"

namespace VEXO::Castellune {

void RegisterUiTypes(engine::TypeRegistry& types)
{
    types.Add<TimedAutodestroy>("TimedAutodestroy");
}

}  // namespace VEXO::Castellune
