/*
 * Packs progress and custom notifications into event arguments and raises them with the manager as
 * sender.
 */
#include "services/analytics/AnalyticsManager.h"

#include <algorithm>

namespace VEXO::Analytics {

AnalyticsEventArgs AnalyticsEventArgs::ProgressionEventArgs(AnalyticsParameters parameters, float progress)
{
    // The parameters are a plain list, which would accept a second "value" without complaint, so
    // the clash is caught here.
    if (std::ranges::any_of(parameters, [](const auto& parameter) { return parameter.first == ValueKey; })) {
        throw ArgumentError("The parameters of a progression already hold a value");
    }
    parameters.emplace_back(ValueKey, progress);
    return AnalyticsEventArgs(AnalyticsEvents::Progression, std::move(parameters));
}

void AnalyticsManager::NotifyProgress(float progress, AnalyticsParameters parameters) const
{
    // Without subscribers the arguments are not even built, so a clashing "value" throws only
    // while somebody listens.
    if (OnProgress.HasSubscribers()) {
        OnProgress.Raise(*this, AnalyticsEventArgs::ProgressionEventArgs(std::move(parameters), progress));
    }
}

void AnalyticsManager::NotifyCustom(std::string eventName, AnalyticsParameters parameters) const
{
    OnCustom.Raise(*this, AnalyticsEventArgs(std::move(eventName), std::move(parameters)));
}

}  // namespace VEXO::Analytics
