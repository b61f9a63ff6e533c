// The hub through which the game tells analytics services what happens. By itself it sends nothing anywhere.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "core/Engine.h"

namespace VEXO::Analytics {

namespace AnalyticsEvents {
inline constexpr const char* GameStart = "GameStart";
inline constexpr const char* GameQuit = "GameQuit";
inline constexpr const char* Progression = "Progression";
}  // namespace AnalyticsEvents

/// Names and values, in the order in which they were given.
using AnalyticsParameters = std::vector<std::pair<std::string, std::variant<int, float, std::string>>>;

struct AnalyticsEventArgs {
    /// The name of an event's parameter when it has just one.
    static constexpr const char* ValueKey = "value";

    explicit AnalyticsEventArgs(std::string eventName, std::optional<AnalyticsParameters> parameters = {})
        : eventName(std::move(eventName)), parameters(std::move(parameters))
    {
    }
    virtual ~AnalyticsEventArgs() = default;

    static AnalyticsEventArgs GameStartEventArgs() { return AnalyticsEventArgs(AnalyticsEvents::GameStart); }
    static AnalyticsEventArgs GameQuitEventArgs() { return AnalyticsEventArgs(AnalyticsEvents::GameQuit); }
    /// Adds the progress as `ValueKey`; throws `ArgumentError` when the parameters already have that.
    static AnalyticsEventArgs ProgressionEventArgs(AnalyticsParameters parameters, float progress);

    std::string eventName;
    bool marketing = true;
    std::optional<AnalyticsParameters> parameters;
};

class AnalyticsManager final : public Object {
public:
    /// With the sender, which is the manager.
    using AnalyticsEvent = Event<const Object&, const AnalyticsEventArgs&>;

    void NotifyGameStart() const { OnGameStart.Raise(*this, AnalyticsEventArgs::GameStartEventArgs()); }
    void NotifyGameQuit() const { OnGameQuit.Raise(*this, AnalyticsEventArgs::GameQuitEventArgs()); }
    void NotifyProgress(float progress, AnalyticsParameters parameters = {}) const;
    void NotifyCustom(std::string eventName, AnalyticsParameters parameters) const;

    AnalyticsEvent OnGameStart;
    AnalyticsEvent OnGameQuit;
    AnalyticsEvent OnProgress;
    AnalyticsEvent OnCustom;
};

class IAnalyticsService {
public:
    virtual ~IAnalyticsService() = default;
    virtual void SubscribeToManager(AnalyticsManager& manager) = 0;
};

}  // namespace VEXO::Analytics
