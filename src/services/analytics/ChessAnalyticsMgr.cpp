/*
 * Reports a finished world chunk as custom events on the shared `AnalyticsManager`. One overload
 * of `NotifyWorldEnd` gathers the figures from the running world, and the other turns them into
 * events. The crowns are counted from the inventory at that moment, so the numbers describe what
 * is held when the call is made.
 */
#include "services/analytics/ChessAnalyticsMgr.h"

#include "engine/reflection/TypeBuilder.h"
#include "services/analytics/AnalyticsManager.h"
#include "world/inventory/InventorySystem.h"
#include "world/worlds/World.h"
#include "world/worlds/WorldContext.h"

namespace VEXO::Castellune {
namespace {

/// The name of the crown item, or of the type that all crowns have.
constexpr std::string_view CrownName = "Consumable_Crown";

}  // namespace

void ChessAnalyticsMgr::Describe(TypeBuilder<ChessAnalyticsMgr>& type)
{
    type.Base<Component>().Inject(&ChessAnalyticsMgr::analyticsMgr).Inject(&ChessAnalyticsMgr::inventorySystem);
}

void ChessAnalyticsMgr::NotifyWorldEnd(const WorldContext& world) const
{
    NotifyWorldEnd(Handle(world.GetWorld())->name, world.Chunk(), world.FinishedCount(),
                   Handle(world.Timer())->GetElapsedTime());
}

void ChessAnalyticsMgr::NotifyWorldEnd(const std::string& worldName, int chunk, int finishedCount,
                                       float elapsedTime) const
{
    constexpr const char* ValueKey = Analytics::AnalyticsEventArgs::ValueKey;
    // The world's name goes in twice: "Forest" with chunk 2 gives "WorldComplete:Forest:Forest2",
    // to which each event adds its own suffix.
    const std::string key = fmt::format("WorldComplete:{0}:{0}{1}", worldName, chunk);
    analyticsMgr->NotifyCustom(key + ":FinishedCount", {{ValueKey, finishedCount}});
    // The count must already include the completion being reported: 1 means the first, while 0 or
    // 2 skips both events.
    if (finishedCount == 1) {
        analyticsMgr->NotifyCustom(key + ":TimeSpent", {{ValueKey, elapsedTime}});
        analyticsMgr->NotifyCustom(key + ":Crowns", {{ValueKey, CrownsHeld()}});
    }
    // Sent at repeated completions too, with all the figures in one event; here the same chunk is
    // named "Forest_2".
    analyticsMgr->NotifyCustom("MarketingProgress", {{"WorldName", fmt::format("{}_{}", worldName, chunk)},
                                                     {"TimeSpent", elapsedTime},
                                                     {"FinishedCount", finishedCount}});
}

int ChessAnalyticsMgr::CrownsHeld() const
{
    const Inventory* inventory = inventorySystem->GetInventory();
    if (inventory == nullptr) {
        return 0;
    }
    int crowns = 0;
    for (const Asset<ItemType>& itemType : inventory->SupportedLayers()) {
        for (const auto& entry : inventory->GetInventoryItems(itemType.get())) {
            // One condition covers both names, so an entry that matches by its own name and by its
            // type's is still added once.
            if (entry->Name() == CrownName || itemType->name == CrownName) {
                crowns += entry->Amount();
            }
        }
    }
    return crowns;
}

void ChessAnalyticsInstaller::Describe(TypeBuilder<ChessAnalyticsInstaller>& type)
{
    type.Base<Installer>().Field("chessAnalyticMgr", &ChessAnalyticsInstaller::service);
}

}  // namespace VEXO::Castellune
