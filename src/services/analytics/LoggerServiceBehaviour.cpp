/*
 * Writes the manager's events to the log as readable text. `SubscribeToManager` attaches
 * `LogEvent` to each event in `Events` and remembers the manager, which `OnDisabled` needs to
 * detach it again. In between, `active` decides whether an event that arrives is written.
 */
#include "services/analytics/LoggerServiceBehaviour.h"

#include <array>

#include "engine/base/Text.h"
#include "engine/reflection/TypeBuilder.h"

namespace VEXO::Analytics {
namespace {

// Subscribing and unsubscribing both walk this list, so an event added here is handled by both.
constexpr std::array Events{&AnalyticsManager::OnGameStart, &AnalyticsManager::OnGameQuit,
                            &AnalyticsManager::OnProgress, &AnalyticsManager::OnCustom};

std::string FullName(const std::type_info& type)
{
    return ReplaceAll(ReadableName(type), "::", ".");
}

std::string InCapitals(std::string text)
{
    // Only the ASCII letters a to z change; other bytes, such as digits and dots, stay as they
    // are.
    for (char& letter : text) {
        if (letter >= 'a' && letter <= 'z') {
            letter = static_cast<char>(letter - 'a' + 'A');
        }
    }
    return text;
}

}  // namespace

void LoggerServiceBehaviour::Describe(TypeBuilder<LoggerServiceBehaviour>& type)
{
    type.Base<Component>().Field("active", &LoggerServiceBehaviour::active);
}

void LoggerServiceBehaviour::SubscribeToManager(AnalyticsManager& hub)
{
    manager = &hub;
    for (const auto event : Events) {
        (hub.*event).Add(this, &LoggerServiceBehaviour::LogEvent);
    }
}

void LoggerServiceBehaviour::OnDisabled()
{
    // The handle is empty if no manager was ever given, and then there is nothing to detach.
    if (manager) {
        for (const auto event : Events) {
            (*manager.*event).Remove(this);
        }
    }
}

void LoggerServiceBehaviour::LogEvent(const Object& sender, const AnalyticsEventArgs& args)
{
    if (!active) {
        return;
    }
    std::string line = "[ANALYTICS] ";
    // Compares the dynamic type, so only arguments of a derived class get the extra type name in
    // capitals.
    if (typeid(args) != typeid(AnalyticsEventArgs)) {
        line += fmt::format("[{}] ", InCapitals(FullName(typeid(args))));
    }
    line += fmt::format("[{}] {} has been raised from {}", args.marketing ? "MARKETING" : "NOT MARKETING",
                        args.eventName, FullName(typeid(sender)));
    // Tests whether a list was given, not whether it has entries: an empty list still writes the
    // heading.
    if (args.parameters) {
        line += " with the following parameters:\n";
        for (const auto& [key, value] : *args.parameters) {
            line += fmt::format("  - {}: {}\n", key,
                                std::visit([](const auto& held) { return fmt::to_string(held); }, value));
        }
    }
    Log::Info(std::move(line));
}

}  // namespace VEXO::Analytics
