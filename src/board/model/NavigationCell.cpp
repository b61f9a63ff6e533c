/*
 * Makes both members of a navigation cell known to reflection under their own names.
 */
#include "board/model/NavigationCell.h"

#include "engine/reflection/TypeBuilder.h"

namespace VEXO::Castellune {

void NavigationCell::Describe(TypeBuilder<NavigationCell>& type)
{
    type.Field("navigable", &NavigationCell::navigable).Field("cell", &NavigationCell::cell);
}

}  // namespace VEXO::Castellune
