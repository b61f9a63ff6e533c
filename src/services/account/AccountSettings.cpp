/*
 * Ties the settings key "backendUrl" to the field that holds the backend's address.
 */
#include "services/account/AccountSettings.h"

#include "engine/reflection/TypeBuilder.h"

namespace VEXO::Castellune {

void AccountSettings::Describe(TypeBuilder<AccountSettings>& type)
{
    type.Field("backendUrl", &AccountSettings::backendUrl);
}

}  // namespace VEXO::Castellune
