// Turns the end of a world chunk into analytics events.
#pragma once

#include <string>

#include "core/injection/ServiceInstaller.h"

namespace VEXO {
class InventorySystem;
}

namespace VEXO::Analytics {
class AnalyticsManager;
}

namespace VEXO::Castellune {

class WorldContext;

class ChessAnalyticsMgr final : public Component {
public:
    static void Describe(TypeBuilder<ChessAnalyticsMgr>& type);

    /// Reads the context's timer, so it comes before the timer is stopped.
    void NotifyWorldEnd(const WorldContext& world) const;
    /// The time spent and the crowns held are events of their own only at the first completion.
    void NotifyWorldEnd(const std::string& worldName, int chunk, int finishedCount, float elapsedTime) const;

private:
    int CrownsHeld() const;

    Handle<Analytics::AnalyticsManager> analyticsMgr;
    Handle<InventorySystem> inventorySystem;
};

class ChessAnalyticsInstaller final : public ServiceInstaller<ChessAnalyticsMgr> {
public:
    static void Describe(TypeBuilder<ChessAnalyticsInstaller>& type);
};

}  // namespace VEXO::Castellune
