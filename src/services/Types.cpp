#include "services/Types.h"

#include "engine/reflection/TypeRegistry.h"
#include "services/account/AccountInstaller.h"
#include "services/account/AccountManager.h"
#include "services/analytics/AnalyticsInstaller.h"
#include "services/analytics/ChessAnalyticsMgr.h"
#include "services/dumps/DataPersistenceDumper.h"
#include "services/support/OptionManager.h"

namespace VEXO::Castellune {

void RegisterServicesTypes(engine::TypeRegistry& types)
{
    types.Add<AccountInstaller>("AccountInstaller");
    types.Add<IntroMenu::AccountManagement::AccountManager>("AccountManager");
    types.Add<Analytics::AnalyticsInstaller>("AnalyticsInstaller");
    types.Add<ChessAnalyticsInstaller>("ChessAnalyticsInstaller");
    types.Add<ChessAnalyticsMgr>("ChessAnalyticsMgr");
    types.Add<DataPersistenceDumper>("DataPersistenceDumper");
    types.Add<DataPersistenceDumperInstaller>("DataPersistenceDumperInstaller");
    types.Add<OptionManager>("OptionManager");
}

}  // namespace VEXO::Castellune
