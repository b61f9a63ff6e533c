#include "ui/parents/ShownWithService.h"

#include "engine/reflection/TypeBuilder.h"
#include "services/account/AccountManager.h"
#include "services/support/SupportSettings.h"

namespace VEXO::Castellune {

void ShownWithService::Describe(TypeBuilder<ShownWithService>& type)
{
    type.Base<Component>()
        .Inject(&ShownWithService::accountManager)
        .Field("service", &ShownWithService::service)
        .Field("whenSet", &ShownWithService::whenSet)
        .Field("settings", &ShownWithService::settings);
}

bool ShownWithService::IsSet() const
{
    switch (service) {
        case OnlineService::Account:
            return accountManager->Synchronizes();
        case OnlineService::SupportReport:
            return settings && settings->Offered();
    }
    return false;
}

void ShownWithService::OnCreated()
{
    object().SetActive(IsSet() == whenSet);
}

}  // namespace VEXO::Castellune
