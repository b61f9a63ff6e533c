#include "services/analytics/ChessAnalyticsMgr.h"

#include "engine/reflection/TypeBuilder.h"
#include "services/analytics/AnalyticsManager.h"
#include "world/inventory/InventorySystem.h"

namespace VEXO::Castellune {
namespace {

constexpr std::string_view CrownItem = "Consumable_Crown";

}  // namespace

void ChessAnalyticsMgr::Describe(TypeBuilder<ChessAnalyticsMgr>& type)
{
    type.Base<Component>().Inject(&ChessAnalyticsMgr::analyticsMgr).Inject(&ChessAnalyticsMgr::inventorySystem);
}

void ChessAnalyticsMgr::NotifyWorldEnd(const std::string& worldName, int chunk, int finishedCount,
                                       float elapsedTime) const
{
    constexpr const char* ValueKey = Analytics::AnalyticsEventArgs::ValueKey;
    const std::string key = fmt::format("WorldComplete:{0}:{0}{1}", worldName, chunk);
    analyticsMgr->NotifyCustom(key + ":FinishedCount", {{ValueKey, finishedCount}});
    if (finishedCount == 1) {
        analyticsMgr->NotifyCustom(key + ":TimeSpent", {{ValueKey, elapsedTime}});
        analyticsMgr->NotifyCustom(key + ":Crowns", {{ValueKey, CrownsHeld()}});
    }
    analyticsMgr->NotifyCustom("MarketingProgress", {{"WorldName", fmt::format("{}_{}", worldName, chunk)},
                                                     {"TimeSpent", elapsedTime},
                                                     {"FinishedCount", finishedCount}});
}

int ChessAnalyticsMgr::CrownsHeld() const
{
    const Inventory* inventory = inventorySystem->GetInventory();
    const Item* crown = inventory != nullptr ? inventory->GetItem(CrownItem) : nullptr;
    return crown != nullptr ? inventory->GetHeldAmount(crown) : 0;
}

void ChessAnalyticsInstaller::Describe(TypeBuilder<ChessAnalyticsInstaller>& type)
{
    type.Base<Installer>().Field("chessAnalyticMgr", &ChessAnalyticsInstaller::service);
}

}  // namespace VEXO::Castellune
