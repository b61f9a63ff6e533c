/*
 * Binds an `AnalyticsManager` although no service is attached to it here, so that code which
 * injects the manager can still be given one.
 */
#include "services/analytics/AnalyticsInstaller.h"

#include "engine/reflection/TypeBuilder.h"
#include "services/analytics/AnalyticsManager.h"

namespace VEXO::Analytics {

void AnalyticsInstaller::Describe(TypeBuilder<AnalyticsInstaller>& type)
{
    type.Base<Installer>();
}

void AnalyticsInstaller::InstallBindings(Container& container)
{
    Log::Info("Analytics disabled on this platform");
    container.BindNew<AnalyticsManager>();
}

}  // namespace VEXO::Analytics
