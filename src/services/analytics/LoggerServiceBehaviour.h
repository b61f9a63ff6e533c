#pragma once

#include "services/analytics/AnalyticsManager.h"

namespace VEXO::Analytics {

/// The analytics service that writes every event to the log. Disabling it ends its subscription for good.
class LoggerServiceBehaviour : public Component, public IAnalyticsService {
public:
    static void Describe(TypeBuilder<LoggerServiceBehaviour>& type);

    void SubscribeToManager(AnalyticsManager& hub) override;
    void LogEvent(const Object& sender, const AnalyticsEventArgs& args);

    Handle<AnalyticsManager> manager;
    bool active = true;

private:
    void OnDisabled() override;
};

}  // namespace VEXO::Analytics
