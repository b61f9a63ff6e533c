/*
 * Folds two independent answers, whether the account synchronizes and whether a support report is
 * offered, into one of four set-ups, and activates the object on creation only if its list names
 * that set-up.
 */
#include "ui/parents/ShownWithService.h"

#include <algorithm>

#include "engine/reflection/TypeBuilder.h"
#include "services/account/AccountManager.h"
#include "services/support/SupportReporter.h"

namespace VEXO::Castellune {

void ShownWithService::Describe(TypeBuilder<ShownWithService>& type)
{
    type.Base<Component>()
        .Inject(&ShownWithService::accountManager)
        .Inject(&ShownWithService::reporter)
        .Field("setUps", &ShownWithService::setUps);
}

ServiceSetUp ShownWithService::SetUp() const
{
    const bool backend = accountManager->Synchronizes();
    if (reporter->Offered()) {
        return backend ? ServiceSetUp::All : ServiceSetUp::Report;
    }
    return backend ? ServiceSetUp::Backend : ServiceSetUp::None;
}

void ShownWithService::OnCreated()
{
    // With an empty list nothing matches, and the object is deactivated.
    object().SetActive(std::ranges::find(setUps, SetUp()) != setUps.end());
}

}  // namespace VEXO::Castellune
